#pragma once
// MenuLandingBoxes: the menu scene's side of MenuLanding; it passes the loading screen's calls to
// the level-info box and the lock tip.

#include "engine/Component.h"
#include "game/flow/MenuLanding.h"

namespace game {

class MenuLandingBoxes : public engine::Component, public MenuLanding {
  public:
    void Awake() override;
    void OnDestroy() override;

    void SetLevelInfoModelIndex(int index) override;
    void InitLevelInfo(int levelId) override;
    void InitLockTip(int tipType) override;
};

}  // namespace game
