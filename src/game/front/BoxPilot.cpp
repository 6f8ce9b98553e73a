/*
 * Watches which box is on top in the race scene and, once it has stayed there for kThinkSeconds,
 * pushes one key for it. Feed has to keep running, since a key pushed down in one call is released
 * at the start of the next.
 */
#include "game/front/BoxPilot.h"

#include "engine/ui/Input.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/GlobalConst.h"

namespace game {

using Box = game::UISceneModuleType;

void BoxPilot::Feed(engine::World&, double now) {
    if (releaseKey_ != 0) {
        engine::Input::PushKey(static_cast<engine::KeyCode>(releaseKey_), false);
        releaseKey_ = 0;
    }
    const game::GameUIManager* boxes = game::GameUIManager::Instance;
    if (!boxes || game::GlobalConst::SceneName != game::SceneType::GameScene) {
        known_ = false;
        return;
    }
    // A new top box restarts the clock and allows one more press; a box that stays on top is not
    // pressed again.
    if (!known_ || boxes->curBoxType != top_) {
        known_ = true;
        top_ = boxes->curBoxType;
        since_ = now;
        pressed_ = false;
    }
    if (pressed_ || now - since_ < kThinkSeconds || !boxes->HoldsBox(top_)) return;
    engine::KeyCode key = engine::KeyCode::None;
    if (top_ == Box::GameRank) key = engine::KeyCode::Return;
    if (top_ == Box::GameReborn) key = engine::KeyCode::Escape;
    // A race with --tutorial: Enter presses the copy the guide shows (the focus is on it).
    if (top_ == Box::UIGuide && pressesGuide) key = engine::KeyCode::Return;
    if (key == engine::KeyCode::None) return;
    engine::Input::PushKey(key, true);
    releaseKey_ = static_cast<int>(key);
    pressed_ = true;
    ++presses_;
}

}  // namespace game
