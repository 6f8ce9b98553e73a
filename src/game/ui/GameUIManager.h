#pragma once
// GameUIManager: the box manager of the race scene. The race controller calls Init when the
// race scene starts; the race's boxes then arrive one per frame, the HUD and the countdown
// first, after which the scene's boxes count as ready.

#include "game/race/RaceCountdown.h"
#include "game/ui/UIModuleManager.h"

namespace game {

class GameUIManager : public UIModuleManager, public RaceCountdown {
  public:
    // The race scene's manager; null when no race scene is up.
    static inline GameUIManager* Instance = nullptr;
    // The template of the transient message panel, created under the third canvas.
    static constexpr const char* kDialogBoxTemplate = "DialogBox";

    // The transient message panel's node, once created.
    engine::Node* DialogBoxGO = nullptr;

    SceneType sceneType() const override { return SceneType::GameScene; }

    // The race scene's start-up: the first-entry boot if needed, then box creation.
    void Init();
    // As the base, with the box's local position reset to the origin.
    engine::Node* CreateUIBox(const std::string& name, engine::Node* parent) override;

    // Opens the countdown box (GameSkill).
    void ShowCountdown() override;

    void Awake() override;
    void OnDestroy() override;

  protected:
    engine::Routine UIBoxInit() override;

  private:
    bool CreateDialogBox();
};

}  // namespace game
