#pragma once
// Scenes are builder functions registered by name. Loading one replaces every root node that is
// not marked to survive; an asynchronous load reports progress over a few frames and swaps the
// scene at the end of a frame, so nothing is destroyed while the frame iterates.

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class World;

// The state of a scene load, as the loading screen polls it.
struct AsyncOperation {
    std::string sceneName;
    // 0 … 0.9 while loading, 1 once the scene is in place.
    float progress = 0.f;
    bool isDone = false;
    // True when the scene name was unknown; the current scene stays.
    bool failed = false;
};

class SceneManager {
  public:
    using Builder = std::function<void(World&)>;
    using LoadedCallback = std::function<void(const std::string&)>;

    explicit SceneManager(World& world) : world_(world) {}

    // Registers (or replaces) the builder of a scene.
    void Register(const std::string& name, Builder builder);
    bool HasScene(const std::string& name) const { return builders_.count(name) > 0; }

    // Starts loading `name`; the scene is swapped in after `frames` frames of progress.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, int frames = 4);
    // Swaps `name` in at the end of this frame.
    std::shared_ptr<AsyncOperation> LoadScene(const std::string& name) { return LoadSceneAsync(name, 0); }
    // Loads at once; only outside the frame loop (start-up, tests).
    bool LoadSceneNow(const std::string& name);

    // The scene now in place ("" before the first load).
    const std::string& activeScene() const { return active_; }
    bool IsLoading() const { return static_cast<bool>(pending_); }

    // Called after every scene swap with the new scene's name.
    int AddSceneLoaded(LoadedCallback cb);
    void RemoveSceneLoaded(int handle);

    // Loop hooks.
    void Update();
    void EndOfFrame();

  private:
    void Swap(const std::string& name);

    World& world_;
    std::map<std::string, Builder> builders_;
    std::string active_;
    std::shared_ptr<AsyncOperation> pending_;
    int framesLeft_ = 0;
    int framesTotal_ = 0;
    std::map<int, LoadedCallback> loaded_;
    int nextHandle_ = 1;
};

}  // namespace engine
