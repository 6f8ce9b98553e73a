#pragma once
// World: the running game. It owns the root nodes and the engine services (physics, tweens,
// pools, scenes) and steps them in a fixed order each frame:
//   fixed steps (FixedUpdate, physics, trigger events) → Update → routines and delayed calls →
//   tweens → LateUpdate → scene loading → draw → end-of-frame routines → destroys → scene switch.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

class PhysicsWorld;
class TweenManager;
class PoolManager;
class SceneManager;

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world game code talks to; the most recently created one that is still alive.
    static World* Current();
    void MakeCurrent();

    // Creates a node under `parent`, or a root node when null.
    Node* CreateNode(std::string name, Node* parent = nullptr);
    // Destroys the node (and its subtree) at the end of the frame.
    void Destroy(Node* node);
    // Destroys the component at the end of the frame.
    void Destroy(Component* component);
    // Destroys at once; only for teardown and scene replacement, never mid-iteration.
    void DestroyImmediate(Node* node);

    const std::vector<std::unique_ptr<Node>>& roots() const { return roots_; }
    // The first node anywhere (roots first, then depth first) with this name and active in the
    // hierarchy; a "/"-separated path is looked up from a root.
    Node* Find(std::string_view nameOrPath) const;
    // Every active component of type T in the world.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;

    // Runs one frame of `deltaTime` game seconds and `realDelta` real seconds.
    void Step(float deltaTime, float realDelta);
    void Step(float deltaTime) { Step(deltaTime, deltaTime); }
    // Called between LateUpdate and the end-of-frame routines (the front end draws there).
    void SetDrawCallback(std::function<void()> draw) { draw_ = std::move(draw); }

    // Sends OnApplicationPause to every active component.
    void SendApplicationPause(bool paused);

    PhysicsWorld& physics() { return *physics_; }
    TweenManager& tweens() { return *tweens_; }
    PoolManager& pools() { return *pools_; }
    SceneManager& scenes() { return *scenes_; }

    // Destroys every root node that is not marked to survive scene loads (scene replacement).
    void DestroySceneNodes();
    // Number of live components (for benchmarks and tests).
    int ComponentCount() const;

  private:
    friend class Node;
    friend class Component;

    void Register(Component* c);
    void Unregister(Component* c);
    void NoteUnstarted() { anyUnstarted_ = true; }
    void RunPendingStarts();
    void FlushDestroys();
    void Compact();
    void DestroyNow(Node* node);
    void DestroyComponentNow(Component* c);
    std::unique_ptr<Node> Detach(Node* node);
    template <class F>
    void ForEachLive(F&& f);

    std::vector<std::unique_ptr<Node>> roots_;
    std::vector<Component*> registry_;
    bool anyUnstarted_ = false;
    bool needsCompact_ = false;
    std::vector<Node*> destroyNodes_;
    std::vector<Component*> destroyComponents_;
    std::function<void()> draw_;
    float smoothDelta_ = 0.f;
    double time_ = 0.0;
    double fixedTime_ = 0.0;

    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<PoolManager> pools_;
    std::unique_ptr<SceneManager> scenes_;
    World* previous_ = nullptr;
};

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& r : roots_) {
        auto part = r->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (const auto& r : roots_) {
        if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

// Destroys a node or component at the end of the frame, in the current world.
void Destroy(Node* node);
void Destroy(Component* component);

}  // namespace engine
