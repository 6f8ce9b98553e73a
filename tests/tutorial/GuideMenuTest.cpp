#include <gtest/gtest.h>

#include "engine/PrefabRegistry.h"
#include "game/flow/GameEndingScoreControllor.h"
#include "game/menu/MainInterfaceControllor.h"
#include "game/tutorial/TutorialBoxes.h"
#include "game/tutorial/UIGuideControllor.h"
#include "menu/MenuTestSupport.h"

// The tutorial's menu steps on the menu scene as the program boots it.

namespace {

using game::UIGuideType;
using Box = game::UISceneModuleType;

struct TutorialTemplates {
    TutorialTemplates() { game::TutorialBoxes::RegisterTemplates(); }
    ~TutorialTemplates() { game::TutorialBoxes::UnregisterTemplates(); }
};

// A stand-in for the sign-in box: with it in the game, the steps that wait for today's sign-in wait.
class SignInStandIn : public game::UIBoxBase {
  public:
    void Hide() override {
        node()->SetActive(false);
        if (auto* boxes = CurrentManager()) boxes->HideModule(Box::SignIn);
    }
};

class GuideMenu : public menutest::MenuScene {
  protected:
    game::UIGuideControllor* guide() { return game::UIGuideControllor::Instance; }
    void BootAt(int level) {
        profile().SetCurrentChallengeLevel(level);
        Boot();
    }

    TutorialTemplates templates;
};

TEST_F(GuideMenu, TheLevelInfoCopyEndsTheTutorialOnlyAtLevelFour) {
    BootAt(2);
    OpenLevelInfo(2);
    ASSERT_TRUE(guide()->IsShowing());
    EXPECT_EQ(guide()->ShownStep(), UIGuideType::LevelInfoGuide);
    // Back does nothing while the step shows.
    engine::Input::PushKey(engine::KeyCode::Escape, true);
    game.Frames();
    engine::Input::PushKey(engine::KeyCode::Escape, false);
    game.Frames();
    EXPECT_TRUE(guide()->IsShowing());
    EXPECT_EQ(boxes()->curBoxType, Box::UIGuide);
    guide()->LevelInfoGuideBtnOnClick();
    EXPECT_TRUE(profile().GetUIGuideState(UIGuideType::LevelInfoGuide));
    EXPECT_FALSE(profile().GetIsUIGuideEnd());
    EXPECT_TRUE(info()->IsStarting());
}

TEST_F(GuideMenu, AtLevelFourTheTurnToTheFifthHeroLeadsToTheEnd) {
    BootAt(4);
    ASSERT_TRUE(guide()->IsShowing());
    EXPECT_EQ(guide()->ShownStep(), UIGuideType::LeftRoleGuide);
    guide()->LeftRoleGuideBtnOnClick();
    EXPECT_EQ(guide()->ShownStep(), UIGuideType::MainInterfaceStartGameGuide);
    EXPECT_EQ(game::MainInterfaceControllor::Instance->FrontModelId() / 100, 5);
    guide()->MainInterfaceStartGameGuideBtnOnClick();
    game.Frames(20);
    ASSERT_TRUE(guide()->IsShowing());
    EXPECT_EQ(guide()->ShownStep(), UIGuideType::LevelInfoGuide);
    EXPECT_EQ(info()->FrontModelId(), game::LevelInfoControllor::kLoanModelId);
    guide()->LevelInfoGuideBtnOnClick();
    EXPECT_FALSE(profile().GetUIGuideState(UIGuideType::LevelInfoGuide));
    EXPECT_FALSE(profile().GetUIGuideState(UIGuideType::LeftRoleGuide));
    EXPECT_TRUE(profile().GetIsUIGuideEnd());
}

TEST_F(GuideMenu, APlayerWhoQuitsInTheMiddleFindsTheStepAgain) {
    BootAt(4);
    ASSERT_EQ(guide()->ShownStep(), UIGuideType::LeftRoleGuide);
    guide()->LeftRoleGuideBtnOnClick();
    ASSERT_EQ(guide()->ShownStep(), UIGuideType::MainInterfaceStartGameGuide);
    // The game is left here and comes back: the profile as saved, the menu scene from scratch.
    profile().SaveData();
    game::PlayerData::ResetInstance();
    game::GlobalConst::SceneName = game::SceneType::UIScene;
    game::GlobalConst::ShowModuleType = Box::MainInterface;
    game.Loading()->LoadScene();
    game.Frames();
    game.FramesWhile([&] { return game.Loading()->IsShowing(); });
    game.Frames(40);
    ASSERT_NE(guide(), nullptr);
    ASSERT_TRUE(guide()->IsShowing());
    EXPECT_EQ(guide()->ShownStep(), UIGuideType::LeftRoleGuide);
    EXPECT_FALSE(profile().GetIsUIGuideEnd());
}

class GuideMenuWithSignIn : public GuideMenu {
  protected:
    GuideMenuWithSignIn() {
        engine::PrefabRegistry::Instance().Register("SignIn", [](engine::World& w) {
            engine::Node* root = w.CreateNode("SignIn");
            root->AddComponent<SignInStandIn>();
            return root;
        });
    }
    ~GuideMenuWithSignIn() override { engine::PrefabRegistry::Instance().Unregister("SignIn"); }
};

TEST_F(GuideMenuWithSignIn, TheUpgradeStepWaitsForTodaysSignInAndComesWhenItIsClaimed) {
    BootAt(3);
    // The main menu showed before the sign-in: no step yet.
    EXPECT_FALSE(guide()->IsShowing());
    // The claim, then the reward box closing runs the main menu's hooks again.
    game::GlobalConst::IsSignIn = true;
    boxes()->HideModule(Box::SignIn);
    game::MainInterfaceControllor::Instance->RunGuideHooks();
    ASSERT_TRUE(guide()->IsShowing());
    EXPECT_EQ(guide()->ShownStep(), UIGuideType::MainInterfaceUpgradeGuide);
}

TEST(GuidePassedLevel, TheScoreScreenLeadsToTheNextLevelOnceThenHome) {
    menutest::MenuState state;
    game::PlayerData& profile = state.Profile();
    EXPECT_EQ(game::GameEndingScoreControllor::PassedGuideStep(), UIGuideType::GameEndingScoreNextGuide);
    profile.SetUIGuideToFalse(UIGuideType::GameEndingScoreNextGuide);
    profile.SetCurrentChallengeLevel(3);
    EXPECT_EQ(game::GameEndingScoreControllor::PassedGuideStep(), UIGuideType::GameEndingScoreCloseGuide);
    // Left pending past level 4 (the game was left on it), it does not come after every race.
    profile.SetCurrentChallengeLevel(5);
    EXPECT_EQ(game::GameEndingScoreControllor::PassedGuideStep(), UIGuideType::GamePlayerUIShowTextGuide);
    profile.SetCurrentChallengeLevel(4);
    EXPECT_EQ(game::GameEndingScoreControllor::PassedGuideStep(), UIGuideType::GameEndingScoreCloseGuide);
    profile.SetUIGuideToFalse(UIGuideType::GameEndingScoreCloseGuide);
    EXPECT_EQ(game::GameEndingScoreControllor::PassedGuideStep(), UIGuideType::GamePlayerUIShowTextGuide);
}

}  // namespace
