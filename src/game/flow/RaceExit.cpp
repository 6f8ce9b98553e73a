/*
 * Leaves a race for a menu module, or restarts it for one Strength, logging an error when the
 * loading page or race flow is absent.
 */
#include "game/flow/RaceExit.h"

#include "engine/Log.h"
#include "game/flow/GameController.h"
#include "game/flow/LoadingPage.h"
#include "game/profile/PlayerData.h"
#include "game/ui/GlobalConst.h"

namespace game {

void RaceExit::LeaveToMenu(UISceneModuleType target) {
    // LoadScene takes no arguments, so the destination must be stored first.
    GlobalConst::ShowModuleType = target;
    GlobalConst::SceneName = SceneType::UIScene;
    if (LoadingPage* loading = LoadingPage::Instance) {
        loading->LoadScene();
    } else {
        engine::Log::Error("RaceExit: no loading screen to leave the race through");
    }
}

bool RaceExit::RestartWithStrength() {
    PlayerData& profile = PlayerData::Instance();
    // With no Strength left, nothing is spent and the caller gets false.
    if (profile.GetItemNum(PlayerData::ItemType::Strength) < 1) return false;
    profile.ReduceItemNum(PlayerData::ItemType::Strength, 1);
    if (GameController* flow = GameController::Instance) {
        flow->RestartGame();
    } else {
        engine::Log::Error("RaceExit: no race flow to restart the race with");
    }
    return true;
}

}  // namespace game
