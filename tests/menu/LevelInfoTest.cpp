/*
 * Exercises the level-info box: the texts and icons it fills in from the level table, the hero
 * carousel, and the start button with the trip into the race and back. Tests that boot the menu
 * write their profile values and replacement tables before doing so, then open the box and call
 * its handlers directly. The outcome is read from the box, the saved profile and the global scene
 * state, which carries the chosen scene and box across a load. Starting is spread over frames, so
 * some checks are made right after the press and others only once frames have run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Input.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/data/GameLevelData.h"
#include "game/data/LevelData.h"
#include "game/data/RewardData.h"
#include "game/flow/GameController.h"
#include "game/menu/HeroCarousel.h"
#include "game/menu/KestranZhaohuanControllor.h"
#include "game/menu/PagePoint.h"
#include "game/menu/TaskItem.h"
#include "game/race/GameData.h"
#include "game/ui/EventLayerController.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/PublicSceneObject.h"
#include "menu/MenuTestSupport.h"

namespace {

using game::GlobalConst;
using game::LevelInfoControllor;
using game::UISceneModuleType;
using menutest::Item;
using menutest::MenuScene;

// Fixture that adds reading of mission rows and the round trip between menu and race to the shared
// menu scene.
class LevelInfo : public MenuScene {
  protected:
    std::string Mission(int i) const {
        engine::Node* row = info()->TaskContainer->Find("TaskItem" + std::to_string(i));
        return row ? row->GetComponent<game::TaskItem>()->ContentText->text : "<none>";
    }
    // Runs until the race scene has started its race (or `limit` frames went by).
    bool RunIntoRace(int limit = 900) {
        // The loading page alone is not enough to wait on, because it may not be showing yet just
        // after a press. The wait therefore also needs the race controller to exist and the ready
        // flag to be set.
        game.FramesWhile(
            [] {
                return !game::GameController::Instance || !GlobalConst::IsReady ||
                       game::LoadingPage::Instance->IsShowing();
            },
            limit);
        // The loop may have ended by using up its frames, so the state is asked again. Callers
        // assert on the result before they touch race objects.
        return game::GameController::Instance != nullptr && !game::LoadingPage::Instance->IsShowing();
    }
    // Leaves the race for the level info, as the score screen's "Next level" does, and waits
    // for the menu.
    void BackToMenu() {
        // LoadScene takes no arguments: the scene to load and the box to open on arrival have to
        // be in the globals before the call.
        GlobalConst::ShowModuleType = UISceneModuleType::LevelInfo;
        GlobalConst::SceneName = game::SceneType::UIScene;
        game::LoadingPage::Instance->LoadScene();
        game.FramesWhile(
            [] { return !game::UIManager::Instance || game::LoadingPage::Instance->IsShowing(); });
        game.Frames(40);
    }
};

// Text without the placeholder comes back unchanged and its number is dropped, as with "Win the
// race" and 3. The function is static, so no scene is booted.
TEST(LevelInfoText, TheMissionNumberTakesThePlaceOfN) {
    EXPECT_EQ(LevelInfoControllor::MissionText("Collect N coins", 140), "Collect 140 coins");
    EXPECT_EQ(LevelInfoControllor::MissionText("Finish within N seconds", 95), "Finish within 95 seconds");
    EXPECT_EQ(LevelInfoControllor::MissionText("Win the race", 3), "Win the race");
}

TEST_F(LevelInfo, MissionsDropsAndTitleComeFromTheLevelAndATimeMissionShowsTheTimeLimit) {
    // Level 4 asks for a time mission with a number that is not its time limit (170 s).
    std::string table =
        "Id,DropItemRewardIdList,DropItemRewardIdListCount,MissionIdList,MissionNumList,LevelAward1Star,"
        "LevelAward2Star,LevelAward3Star,LevelIcon,AheadDis,LastDis\r\n";
    for (int i = 1; i <= 4; ++i)
        table += std::to_string(i) + ",10|11|12,3|3|3,5|2|3,999|60|1,1=90,1=135,2=3,level_canyon,60,250\r\n";
    // The table is swapped before the boot so that the menu is built from it. It has four rows
    // because a level beyond the last row would be shown as the nearest one.
    game::LevelData::ResetInstance(std::make_unique<game::LevelData>(game::TableText{table}));
    // The state lists mission ids, not row positions. Level 4 has missions 5, 2 and 3, so {2}
    // marks the second row as done; read as a position it would mark the third.
    profile().SetLevelMissionState(4, {2});
    Boot();
    OpenLevelInfo(4);
    EXPECT_EQ(info()->LevelText->text, "Race 4");
    // The 999 in the table must not reach the screen: a time mission takes its number from the
    // level's time limit, while the other two rows show their table numbers, 60 and 1.
    EXPECT_EQ(info()->RuleText->text, "Time trial, 2 laps");
    EXPECT_EQ(Mission(0),
              "Finish within " + std::to_string(game::GameLevelData::Instance().GetUseTime(4)) + " seconds");
    EXPECT_EQ(Mission(1), "Collect 60 coins");
    EXPECT_EQ(Mission(2), "Use 1 props");
    auto got = [&](int i) {
        return info()
            ->TaskContainer->Find("TaskItem" + std::to_string(i))
            ->GetComponent<game::TaskItem>()
            ->GetImage->activeSelf();
    };
    EXPECT_FALSE(got(0));
    EXPECT_TRUE(got(1));
    EXPECT_FALSE(got(2));
    auto drop = [&](int i) {
        return info()
            ->DropContainer->Find("DropItem" + std::to_string(i))
            ->Find("IconImage")
            ->GetComponent<engine::UISprite>()
            ->spriteName;
    };
    EXPECT_EQ(drop(0), game::RewardData::Instance().GetIconName(10));
    EXPECT_EQ(drop(2), game::RewardData::Instance().GetIconName(12));
    // The level table is shared by the whole process, so the test's own rows are dropped before
    // other tests run.
    game::LevelData::ResetInstance();
}

// The id is clamped to 1 … MaxLevel() before it is stored, so levelId and the title agree even for
// ids the table does not have.
TEST_F(LevelInfo, ALevelOutsideTheTableShowsTheNearestLevel) {
    Boot();
    info()->InitData(0);
    EXPECT_EQ(info()->levelId, 1);
    info()->InitData(500);
    EXPECT_EQ(info()->levelId, game::GlobalConst::MaxLevel());
    EXPECT_EQ(info()->LevelText->text, "Race " + std::to_string(game::GlobalConst::MaxLevel()));
}

TEST_F(LevelInfo, StartWithoutStrengthTakesNothingAndLoadsNothing) {
    profile().SetItemNum(Item::Strength, 0);
    profile().SetSelectedLevel(1);
    Boot();
    OpenLevelInfo(2);
    // Completed loads are counted as well as looking at the loading page, since a load that began
    // and ended within the 60 frames below would leave the page hidden again.
    const int runs = game.Loading()->CompletedRuns();
    info()->StartOnClick();
    game.Frames(60);
    EXPECT_EQ(profile().GetItemNum(Item::Strength), 0);
    // The box shows level 2, but the profile still says 1: a level is stored as the selected one
    // when the start goes through, not when its info is opened.
    EXPECT_EQ(profile().GetSelectedLevel(), 1);
    EXPECT_FALSE(info()->IsStarting());
    EXPECT_FALSE(game.Loading()->IsShowing());
    EXPECT_EQ(game.Loading()->CompletedRuns(), runs);
    EXPECT_EQ(GlobalConst::SceneName, game::SceneType::UIScene);
    EXPECT_EQ(boxes()->curBoxType, UISceneModuleType::LevelInfo);
}

TEST_F(LevelInfo, StartTakesOneStrengthBlocksInputWhileTheIconFliesThenRacesTheChosenLevelAndHero) {
    profile().SetModelState({101, 201});
    profile().SetCurrentChallengeLevel(3);
    profile().SetLevelStarState({2, 2});
    // Starts from the endless mode on purpose, so the start has to switch the mode back to "Level"
    // itself.
    profile().SetGameMode(game::PlayerData::GameMode::WuJin);
    Boot();
    OpenLevelInfo(2);
    info()->TurnToRight();
    ASSERT_EQ(info()->FrontModelId(), 201);
    const int strength = profile().GetItemNum(Item::Strength);
    info()->StartOnClick();
    // Payment and choices are stored within the press itself, before any frame runs; the animation
    // and the load come later and rely on them.
    EXPECT_EQ(profile().GetItemNum(Item::Strength), strength - 1);
    EXPECT_EQ(profile().GetSelectedLevel(), 2);
    EXPECT_EQ(profile().GetGameMode(), "Level");
    EXPECT_EQ(profile().GetSelectedModel(), 201);
    EXPECT_FALSE(GlobalConst::IsTestDrive);
    // While the icon flies nothing takes a touch or the Back key, and the race is not loading yet.
    game.Frames(3);
    EXPECT_TRUE(info()->IconImageTran->activeSelf());
    EXPECT_TRUE(info()->EventMask->activeSelf());
    EXPECT_FALSE(game::PublicSceneObject::Instance()->IsReceiveAndroidBackKeyEvent());
    EXPECT_EQ(game::EventLayerController::Instance->UICamera->eventReceiverMask, 0);
    EXPECT_FALSE(game.Loading()->IsShowing());
    engine::Input::PushKey(engine::KeyCode::Escape, true);
    game.Frames();
    engine::Input::PushKey(engine::KeyCode::Escape, false);
    EXPECT_EQ(boxes()->curBoxType, UISceneModuleType::LevelInfo);
    // A second press spends nothing more.
    info()->StartOnClick();
    // The first start is still under way here, so the second press has to be ignored. Without that
    // guard the balance would be two below where it began.
    EXPECT_EQ(profile().GetItemNum(Item::Strength), strength - 1);
    // Then the race of level 2 with hero 201, counted as a play there.
    ASSERT_TRUE(RunIntoRace());
    EXPECT_EQ(GlobalConst::SceneName, game::SceneType::GameScene);
    EXPECT_EQ(profile().GetSelectedLevel(), 2);
    EXPECT_EQ(profile().GetLevePlayCount(), 1);
    ASSERT_NE(game::GameData::Instance, nullptr);
    EXPECT_EQ(game::GameData::Instance->selectedModelId, 201);
    EXPECT_FALSE(profile().IsWuJinGameMode());
}

TEST_F(LevelInfo, StartWithAHeroNotOwnedOffersItForSummoningInstead) {
    profile().SetModelState({101});
    Boot();
    OpenLevelInfo(1);
    info()->TurnToRight();
    // 200 is hero 2 at level 0, which means not owned. The carousel still lets the player turn to
    // it, so the start has to check ownership before taking strength.
    ASSERT_EQ(info()->FrontModelId(), 200);
    const int strength = profile().GetItemNum(Item::Strength);
    const int runs = game.Loading()->CompletedRuns();
    info()->StartOnClick();
    game.Frames(60);
    EXPECT_EQ(profile().GetItemNum(Item::Strength), strength);
    EXPECT_EQ(profile().GetSelectedModel(), 101);
    EXPECT_FALSE(info()->IsStarting());
    EXPECT_EQ(game.Loading()->CompletedRuns(), runs);
    // The summon box is checked only if this menu holds it. The checks above, that nothing is
    // spent, selected or loaded, apply either way.
    if (boxes()->HoldsBox(UISceneModuleType::KestranZhaohuan)) {
        EXPECT_EQ(boxes()->curBoxType, UISceneModuleType::KestranZhaohuan);
        EXPECT_EQ(game::KestranZhaohuanControllor::Instance->modelId, 200);
    }
}

TEST_F(LevelInfo, ThreeFailuresOnLevelFiveLendHero505AndTheOwnHeroComesBackAfterwards) {
    profile().SetModelState({101, 301});
    profile().SetCurrentChallengeLevel(6);
    profile().SetLevelStarState({1, 1, 1, 1, 1});
    profile().SetSelectedModel(301);
    profile().SetSelectedLevel(5);
    profile().SetEachLevelFailCount(3);
    Boot();
    OpenLevelInfo(5);
    // Carousel index 2 is hero 3, as indices count from 0. The player's own hero is put in front
    // so that the switch to the lent one at index 4 can be seen.
    info()->SetModelIndex(2);
    ASSERT_EQ(info()->FrontModelId(), 301);
    info()->StartOnClick();
    EXPECT_TRUE(GlobalConst::IsTestDrive);
    EXPECT_EQ(profile().GetSelectedModel(), 505);
    EXPECT_EQ(info()->modelIndex, 4);
    // The lent id also replaces the carousel's entry for hero 5, so the hero in front and the
    // selected model agree while the loan lasts.
    EXPECT_EQ(info()->modelAllStateIds[4], 505);
    ASSERT_TRUE(RunIntoRace());
    EXPECT_EQ(profile().GetSelectedModel(), 505);
    // Back in the menu the player's own hero is selected and in front again.
    BackToMenu();
    // The loan is undone on the way back: the flag is cleared and 301 is selected again, although
    // 505 was the stored selection during the race. The box opens on 6, the level after the one
    // just raced.
    EXPECT_FALSE(GlobalConst::IsTestDrive);
    EXPECT_EQ(profile().GetSelectedModel(), 301);
    ASSERT_NE(info(), nullptr);
    EXPECT_EQ(info()->FrontModelId(), 301);
    EXPECT_EQ(boxes()->curBoxType, UISceneModuleType::LevelInfo);
    EXPECT_EQ(info()->levelId, 6);
}

TEST_F(LevelInfo, TheTestDriveOfferEndsOncePlaysOutnumberTheLevel) {
    profile().SetModelState({101});
    profile().SetCurrentChallengeLevel(6);
    profile().SetLevelStarState({1, 1, 1, 1, 1});
    profile().SetSelectedLevel(5);
    profile().SetEachLevelFailCount(3);
    // Two failures only, a level outside 3 … 10, and more plays than the level's number: no loan.
    struct Case {
        int fails, level, plays;
        bool lent;
    };
    // Plays equal to the level's number still qualify, as 5 on level 5 does; 6 do not. The loop
    // below can raise the play count but not lower it, so the row with 5 plays has to stand before
    // the one with 6.
    for (const Case& c : std::vector<Case>{
             {3, 5, 5, true}, {2, 5, 0, false}, {3, 5, 6, false}, {3, 2, 0, false}, {3, 11, 0, false}}) {
        SCOPED_TRACE("fails " + std::to_string(c.fails) + " level " + std::to_string(c.level) + " plays " +
                     std::to_string(c.plays));
        profile().SetSelectedLevel(c.level);
        // The setter adds to the count, so the difference is passed: from a count of 3, a row that
        // wants 2 passes -1.
        profile().SetEachLevelFailCount(c.fails - profile().GetEachLevelFailCount());
        while (profile().GetLevePlayCount() < c.plays) profile().SetLevelPlayCount();
        EXPECT_EQ(LevelInfoControllor::TestDriveDue(c.level), c.lent);
    }
}

TEST_F(LevelInfo, TheCarouselWrapsAndAimsAtADamagedIndexSafely) {
    Boot();
    OpenLevelInfo(1);
    const int count = info()->modelCount;
    // With a single hero, wrapping round and standing still would both give index 0, and the
    // checks below would prove nothing.
    ASSERT_GE(count, 2);
    EXPECT_EQ(info()->modelIndex, 0);
    info()->TurnToLeft();
    EXPECT_EQ(info()->modelIndex, count - 1);
    EXPECT_EQ(info()->pagePoint->curPageIndex, count - 1);
    info()->TurnToRight();
    EXPECT_EQ(info()->modelIndex, 0);
    EXPECT_EQ(info()->pagePoint->curPageIndex, 0);
    // Turning wraps round, but setting an index clamps it: 40 ends on the last hero and -3 on the
    // first.
    info()->SetModelIndex(40);
    EXPECT_EQ(info()->modelIndex, count - 1);
    info()->SetModelIndex(-3);
    EXPECT_EQ(info()->modelIndex, 0);
}

}  // namespace
