/*
 * Passes level-info and lock-tip calls on to whichever controller instance exists at that moment,
 * and drops them when there is none. Awake publishes this component as Current, and OnDestroy
 * withdraws it.
 */
#include "game/menu/MenuLandingBoxes.h"

#include <string>

#include "engine/Log.h"
#include "game/menu/LevelInfoControllor.h"
#include "game/menu/LockTipControllor.h"

namespace game {

void MenuLandingBoxes::Awake() {
    Current = this;
}

void MenuLandingBoxes::OnDestroy() {
    // A newer instance may already have replaced this one; its registration must survive.
    if (Current == this) Current = nullptr;
}

void MenuLandingBoxes::SetLevelInfoModelIndex(int index) {
    if (LevelInfoControllor* info = LevelInfoControllor::Instance) info->SetModelIndex(index);
}

void MenuLandingBoxes::InitLevelInfo(int levelId) {
    if (LevelInfoControllor* info = LevelInfoControllor::Instance) info->InitData(levelId);
}

void MenuLandingBoxes::InitLockTip(int tipType) {
    LockTipControllor* tip = LockTipControllor::Instance;
    if (!tip) return;
    if (tipType != 0 && tipType != 1) {
        // Checked before the cast to LockTipType: a value such as 7 is logged and becomes 0.
        engine::Log::Warning("LockTip: no message of type " + std::to_string(tipType) +
                             "; the locked one is shown");
        tipType = 0;
    }
    tip->InitData(static_cast<LockTipType>(tipType));
}

}  // namespace game
