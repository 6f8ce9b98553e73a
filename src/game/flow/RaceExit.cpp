#include "game/flow/RaceExit.h"

#include "engine/Log.h"
#include "engine/PrefabRegistry.h"
#include "game/flow/GameController.h"
#include "game/flow/LoadingPage.h"
#include "game/profile/PlayerData.h"
#include "game/ui/GlobalConst.h"

namespace game {

bool RaceExit::MenuHasBoxes() {
    return engine::PrefabRegistry::Instance().Has(UISceneModuleTypeName(UISceneModuleType::MainInterface));
}

void RaceExit::LeaveToMenu(UISceneModuleType target) {
    GlobalConst::ShowModuleType = target;
    if (!MenuHasBoxes()) {
        engine::Log::Info("RaceExit: the menu scene has no boxes yet; the race is run again instead");
        if (GameController* flow = GameController::Instance) {
            flow->RestartGame();
            return;
        }
        GlobalConst::SceneName = SceneType::GameScene;
    } else {
        GlobalConst::SceneName = SceneType::UIScene;
    }
    if (LoadingPage* loading = LoadingPage::Instance) {
        loading->LoadScene();
    } else {
        engine::Log::Error("RaceExit: no loading screen to leave the race through");
    }
}

bool RaceExit::RestartWithStrength() {
    PlayerData& profile = PlayerData::Instance();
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
