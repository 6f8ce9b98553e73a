/*
 * Checks the tutorial steps that appear over the menu by booting the menu scene from a prepared
 * profile and calling the guide's own button handlers. BootAt writes the challenge level and
 * sign-in before Boot, and the step that comes up is read back through the guide's static
 * Instance. Clicking a step opens the next one or starts the level, and the profile's step flags,
 * where true means still pending, show what is left to play. The last test needs no scene and asks
 * for the score screen's choice of step directly.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "engine/WallClock.h"
#include "engine/ui/UIButton.h"
#include "game/flow/GameEndingScoreControllor.h"
#include "game/menu/MainInterfaceControllor.h"
#include "game/profile/DateTimeText.h"
#include "game/profile/IDTool.h"
#include "game/tutorial/TutorialBoxes.h"
#include "game/tutorial/UIGuideControllor.h"
#include "menu/MenuTestSupport.h"

// The tutorial's menu steps on the menu scene as the program boots it.

namespace {

using game::UIGuideType;
using Box = game::UISceneModuleType;

// Ties the template registration to an object's lifetime, so a test that returns early on a failed
// ASSERT still unregisters them.
struct TutorialTemplates {
    TutorialTemplates() { game::TutorialBoxes::RegisterTemplates(); }
    ~TutorialTemplates() { game::TutorialBoxes::UnregisterTemplates(); }
};

class GuideMenu : public menutest::MenuScene {
  protected:
    game::UIGuideControllor* guide() { return game::UIGuideControllor::Instance; }
    // The profile is written before Boot because the scene picks its first step from it. With
    // signedIn false the sign-in data is left alone, so the sign-in box comes up over the menu
    // first.
    void BootAt(int level, bool signedIn = true) {
        profile().SetCurrentChallengeLevel(level);
        if (signedIn) {
            // Today's sign-in claimed an hour ago.
            profile().SetSignInTimes(1);
            profile().SetLastSignInDate(
                game::DateTimeText::Format(static_cast<std::time_t>(engine::WallClock::NowSeconds()) - 3600));
        }
        Boot();
    }
    // Clicks the live button of this name.
    bool Press(const std::string& name) {
        // Inactive buttons of the same name are passed over. The loop returns right after the
        // click, so the list gathered before it is not walked further; false means no live button
        // had the name.
        for (engine::UIButton* b : game.world->FindObjectsOfType<engine::UIButton>())
            if (b->node()->name() == name && b->node()->activeInHierarchy()) {
                b->Click();
                game.Frames(2);
                return true;
            }
        return false;
    }

    // Constructed with the fixture, so the templates are registered before a test body calls
    // BootAt.
    TutorialTemplates templates;
};

TEST_F(GuideMenu, TheLevelInfoCopyEndsTheTutorialOnlyAtLevelFour) {
    BootAt(2);
    OpenLevelInfo(2);
    ASSERT_TRUE(guide()->IsShowing());
    EXPECT_EQ(guide()->ShownStep(), UIGuideType::LevelInfoGuide);
    // Back does nothing while the step shows.
    engine::Input::PushKey(engine::KeyCode::Escape, true);
    // One Frames call sees the key down and the next sees it released, which makes a complete
    // press.
    game.Frames();
    engine::Input::PushKey(engine::KeyCode::Escape, false);
    game.Frames();
    EXPECT_TRUE(guide()->IsShowing());
    EXPECT_EQ(boxes()->curBoxType, Box::UIGuide);
    guide()->LevelInfoGuideBtnOnClick();
    // The state is still true after the click: at level 2 the copy starts the race but leaves the
    // step pending.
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
    EXPECT_EQ(game::IDTool::GetModelType(game::MainInterfaceControllor::Instance->FrontModelId()), 5);
    guide()->MainInterfaceStartGameGuideBtnOnClick();
    // Gives the level info box time to open and bring up its own step.
    game.Frames(20);
    ASSERT_TRUE(guide()->IsShowing());
    EXPECT_EQ(guide()->ShownStep(), UIGuideType::LevelInfoGuide);
    EXPECT_EQ(info()->FrontModelId(), game::LevelInfoControllor::kLoanModelId);
    guide()->LevelInfoGuideBtnOnClick();
    // Unlike at level 2, this click settles the whole chain: both steps are cleared and the
    // tutorial is marked as ended.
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
    // Drops the profile held in memory, so what follows rests on what SaveData wrote just before.
    game::PlayerData::ResetInstance();
    game::GlobalConst::SceneName = game::SceneType::UIScene;
    game::GlobalConst::ShowModuleType = Box::MainInterface;
    game.Loading()->LoadScene();
    game.Frames();
    game.FramesWhile([&] { return game.Loading()->IsShowing(); });
    game.Frames(40);
    ASSERT_NE(guide(), nullptr);
    ASSERT_TRUE(guide()->IsShowing());
    // The chain starts over at its first step, since clicking that step alone did not clear it.
    EXPECT_EQ(guide()->ShownStep(), UIGuideType::LeftRoleGuide);
    EXPECT_FALSE(profile().GetIsUIGuideEnd());
}

TEST_F(GuideMenu, TheUpgradeStepWaitsForTodaysSignInAndComesWhenItsRewardBoxCloses) {
    BootAt(3, false);
    // The main menu showed, then the sign-in box over it: no step yet.
    EXPECT_EQ(boxes()->curBoxType, Box::SignIn);
    EXPECT_FALSE(guide()->IsShowing());
    ASSERT_TRUE(Press("SignInSureBtn"));
    game.Frames(20);
    EXPECT_FALSE(guide()->IsShowing());
    ASSERT_TRUE(Press("SignInRewardSureBtn"));
    game.Frames(20);
    // The reward box closing runs the main menu's hooks again: the upgrade step is not lost.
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
    // GamePlayerUIShowTextGuide is the answer when neither score step applies, here because level
    // 5 is past the tutorial although the close step is still pending.
    EXPECT_EQ(game::GameEndingScoreControllor::PassedGuideStep(), UIGuideType::GamePlayerUIShowTextGuide);
    profile.SetCurrentChallengeLevel(4);
    EXPECT_EQ(game::GameEndingScoreControllor::PassedGuideStep(), UIGuideType::GameEndingScoreCloseGuide);
    profile.SetUIGuideToFalse(UIGuideType::GameEndingScoreCloseGuide);
    EXPECT_EQ(game::GameEndingScoreControllor::PassedGuideStep(), UIGuideType::GamePlayerUIShowTextGuide);
}

}  // namespace
