/*
 * Answers questions about levels and tutorial steps from the level table, the player's profile and
 * the platform settings, and puts the run flags back to their start values. Nothing is cached
 * here: the sources are asked again on each call, so the answers follow the profile as it changes.
 */
#include "game/ui/GlobalConst.h"

#include "game/data/LevelData.h"
#include "game/profile/PlayerData.h"
#include "game/services/PlatformSetting.h"
#include "game/ui/UIModuleManager.h"

namespace game {

int GlobalConst::MaxLevel() {
    return LevelData::Instance().GetDataRow();
}

int GlobalConst::UnlockWujinLevel() {
    const PlatformSetting* platform = PlatformSetting::Instance();
    // Without platform settings the ordinary threshold of 8 applies.
    if (!platform) return 8;
    switch (platform->payVersionType) {
        case PayVersionItemType::ShenHe:
        case PayVersionItemType::DodezUru:
        case PayVersionItemType::GuangDian:
            return 1;
        default:
            return 8;
    }
}

bool GlobalConst::StartGameGuideEnabled() {
    PlayerData& profile = PlayerData::Instance();
    return profile.GetNewPlayerState() && profile.GetCurrentChallengeLevel() == 1;
}

bool GlobalConst::SignInSettled() {
    // The box is looked up for the menu scene whichever scene is up, and only when IsSignIn is
    // false.
    return IsSignIn || !UIModuleManager::BoxAvailable(UISceneModuleType::SignIn, SceneType::UIScene);
}

bool GlobalConst::CharaterDetailGuideEnabled() {
    PlayerData& profile = PlayerData::Instance();
    return SignInSettled() && profile.GetCurrentChallengeLevel() == 3 &&
           profile.GetUIGuideState(UIGuideType::CharaterDetailGuide);
}

bool GlobalConst::LeftRoleGuideEnabled() {
    PlayerData& profile = PlayerData::Instance();
    return profile.GetUIGuideState(UIGuideType::LeftRoleGuide) && profile.GetCurrentChallengeLevel() == 4;
}

// These values repeat the initialisers in the class: a default changed in one place has to be
// changed in the other, and a new flag needs a line here.
void GlobalConst::Reset() {
    FirstIn = true;
    IsSignIn = false;
    ShowModuleType = UISceneModuleType::MainInterface;
    SceneName = SceneType::UIScene;
    PlayTime = 0.4f;
    ShowPos = engine::Vec3(0.f);
    LeftHidePos = engine::Vec3(-1000.f, 0.f, 0.f);
    RightHidePos = engine::Vec3(1000.f, 0.f, 0.f);
    TopHidePos = engine::Vec3(0.f, 1000.f, 0.f);
    BottomHidePos = engine::Vec3(0.f, -1000.f, 0.f);
    IsReady = false;
    IsUIReady = false;
    lanes = {-0.74f, -0.37f, 0.f, 0.37f, 0.74f};
    IsTestDrive = false;
    TestDriveOwnModel = 0;
}

}  // namespace game
