#pragma once
// UIManager: the box manager of the menu scene. When it starts it runs the application's
// first-entry boot if needed, then creates the menu boxes one per frame; after the first six it
// marks the scene ready for the loading screen.

#include "game/ui/UIModuleManager.h"

namespace game {

class UIManager : public UIModuleManager {
  public:
    // The menu scene's manager; null when no menu scene is up.
    static inline UIManager* Instance = nullptr;

    SceneType sceneType() const override { return SceneType::UIScene; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  protected:
    engine::Routine UIBoxInit() override;
};

}  // namespace game
