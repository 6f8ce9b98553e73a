#pragma once
// LoadingPage: the loading screen, and the only way the game exchanges one scene for the other.
// It is made once per run by the first box manager that starts (from the template
// "UIScene/LoadingPage") and lives across every scene load.
//
// Each time it shows it plays a fixed 60-frame progress run (5 % steps to 50 %, then 1 % steps),
// waits 0.2 s and then waits for the new scene's ready flags (GlobalConst::IsReady and IsUIReady)
// before it hides and opens the landing box: the race's HUD and start for the race scene, the box
// recorded in GlobalConst::ShowModuleType for the menu scene. The Back key is off while it shows.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "game/ui/SceneLoadingScreen.h"

namespace engine {
struct AsyncOperation;
class Node;
class UIClippedSprite;
class UILabel;
}  // namespace engine

namespace game {

class LoadingPage : public engine::Component, public SceneLoadingScreen {
  public:
    // The loading screen of this run; null before the first-entry boot.
    static inline LoadingPage* Instance = nullptr;
    // The template the box managers build it from.
    static constexpr const char* kTemplateName = "UIScene/LoadingPage";
    // The render layer the loading screen is drawn on (above every box).
    static constexpr const char* kLayerName = "Loading";
    // Seconds between the end of the progress run and the first ready check, and between checks.
    static constexpr float kAfterProgressSeconds = 0.2f;
    static constexpr float kReadyCheckSeconds = 0.2f;
    // Frames the scene swap is spread over (the engine's asynchronous load).
    static constexpr int kSceneLoadFrames = 4;

    // The bar (fill 0 … 1), the percentage text and the tip text.
    engine::UIClippedSprite* ProgressBar = nullptr;
    engine::UILabel* ProgressText = nullptr;
    engine::UILabel* TipText = nullptr;
    // Progress of the running progress run, percent.
    float curProgress = 0.f;
    // The running scene load, if any.
    std::shared_ptr<engine::AsyncOperation> Async;
    // The part that is shown and hidden (the screen's picture and texts).
    engine::Node* panel = nullptr;

    // The first-entry boot of the loading screen (once per run, by the first box manager).
    void InitScene() override;
    // Loads the scene named by GlobalConst::SceneName behind the loading screen. Set SceneName
    // (and, for the menu scene, GlobalConst::ShowModuleType) first.
    void LoadScene();
    // The loading screen is up.
    bool IsShowing() const;
    // Progress runs completed since the start of the run (one per InitScene or LoadScene).
    int CompletedRuns() const { return completedRuns_; }

    // Registers the template "UIScene/LoadingPage" (unless one of that name exists) and names
    // its render layer.
    static void RegisterTemplate();
    // The render layer of kLayerName.
    static int RenderLayer();
    // The percentage text for a progress value: "5%", "55%", "100%".
    static std::string ProgressLabel(float percent);
    // The tips the screen shows, and the tip of the `n`-th time it shows (0 first): each time the
    // next one, round and round.
    static const std::vector<std::string>& Tips();
    static const std::string& TipFor(int n);

    void OnDestroy() override;

  private:
    void Show(bool show);
    void SetProgress();
    engine::Routine IEInitScene();
    engine::Routine IELoadScene();
    void LoadSceneComplete();
    engine::Routine IEWaiting();
    void LoadUISceneComplete();
    void LoadGameSceneComplete();
    void SetBackKey(bool on);
    void SendLoadingEvent(const char* state);

    int completedRuns_ = 0;
    // Times the screen has come up.
    int shownCount_ = 0;
};

}  // namespace game
