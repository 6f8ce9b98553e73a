/*
 * Checks the screens that follow a race: the standings, the second chance after a knock-out, the
 * missions and the score screen that books the result. Each test builds a HudRace in this process,
 * sets the race's counters by hand instead of driving, opens a box and then compares labels, nodes
 * and the profile. The counters have to be in place before the box opens, because opening it is
 * what credits them. Most profile checks are differences between a reading before and one after,
 * so they do not depend on what a profile starts with. The achievement tests also swap in a table
 * of their own for as long as they run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/data/AchievementData.h"
#include "game/data/ModelData.h"
#include "game/flow/GameEndingScoreControllor.h"
#include "game/flow/GameRankControler.h"
#include "game/flow/GameRankItem.h"
#include "game/flow/GameRebornControllor.h"
#include "game/flow/MissionBoard.h"
#include "game/flow/RaceExit.h"
#include "game/meta/AchievementCheckManager.h"
#include "game/services/PlatformSetting.h"
#include "hud/HudRace.h"

using game::GameEndingScoreControllor;
using game::PlayerData;
using game::UISceneModuleType;
using hudtest::HudRace;
using Item = PlayerData::ItemType;

namespace {

// A null label gives a text that no screen shows, so a missing label fails the comparison instead
// of crashing the test.
std::string Text(const engine::UILabel* label) {
    return label ? label->text : "<none>";
}

// What the score screen may change in the profile.
struct Wallet {
    // Of fills these by position, so the order here and the order of its values must be changed
    // together; all are ints and a swap would still compile.
    int coins, jewels, eggs, apples, pears, stars, challenge;
    static Wallet Of(PlayerData& p, int level) {
        return {p.GetItemNum(Item::Coin),    p.GetItemNum(Item::Jewel), p.GetItemNum(Item::ColorEgg),
                p.GetItemNum(Item::Apple),   p.GetItemNum(Item::Pear),  p.GetLevelStarState(level),
                p.GetCurrentChallengeLevel()};
    }
};

// The race is over: counters as given, the score screen shown.
void EndRace(HudRace& race, bool won, int stars, int coins = 37, float coinFactor = 1.1f, int eggs = 2) {
    // The defaults are what the expected sums below are built on: 37 coins at a factor of 1.1, and
    // 2 eggs. The final rank is fixed at 2, which the score screen shows as "Rank 2".
    game::GameData& d = race.data();
    d.SetCurCoin(coins);
    d.AddCoinPecent = coinFactor;
    d.curEggCount = eggs;
    // Has to come after SetCurCoin: reaching a coin mission's target there raises StarCount by
    // itself, and the value asked for must be the one that stays.
    d.StarCount = stars;
    d.IsWin = won;
    d.SetIsPause(true);
    race.manager().finalRank = 2;
    // Showing the box does the crediting; the Step after it gives the scene a frame before
    // anything is read.
    race.boxes->ShowModule(UISceneModuleType::GameEndingScore);
    race.Step();
}

}  // namespace

TEST(ScoreScreen, WinCreditsCoinsEggsFruitAndOnlyTheNewStarsOnce) {
    HudRace race(1, 1);
    PlayerData& p = race.profile();
    // Star 1 counts as earned in an earlier race, so of the two stars won now only the second is
    // new.
    p.SetLevelStarState(1, 1);
    const Wallet before = Wallet::Of(p, 1);
    EndRace(race, true, 2);
    const Wallet after = Wallet::Of(p, 1);
    // 37 coins × 1.1 = 41, and star 2 (135 coins, 2 jewels); star 1 was rewarded before.
    EXPECT_EQ(after.coins - before.coins, 41 + 135);
    // Star 2 alone brings jewels here; the race itself adds none at a level.
    EXPECT_EQ(after.jewels - before.jewels, 2);
    EXPECT_EQ(after.eggs - before.eggs, 2);
    // The level drops one apple (count 2 gives 1) and one pear.
    EXPECT_EQ(after.apples - before.apples, 1);
    EXPECT_EQ(after.pears - before.pears, 1);
    EXPECT_EQ(after.stars, 2);
    // The level played is also the highest one open, so the win opens level 2.
    EXPECT_EQ(after.challenge, 2);
    auto* box = GameEndingScoreControllor::Instance;
    EXPECT_EQ(Text(box->textLevelCoinCount), "41");
    // The label shows the race's coins only, 37 × 1.1 = 40.7 rounded to 41. The 135 coins of star
    // 2 are in the balance but not in this number.
    EXPECT_EQ(Text(box->textLevelScoreCount), "Rank 2");
    EXPECT_EQ(box->titleSprite->spriteName, "text_crosslevel");
    EXPECT_EQ(box->CreditedStarRewards().size(), 2u);
    // Shown again, the box credits nothing more.
    box->Show();
    // The second Show must find the result already booked. Otherwise each reopening of the box
    // would pay the coins, eggs and fruit again.
    race.Step();
    const Wallet again = Wallet::Of(p, 1);
    EXPECT_EQ(again.coins, after.coins);
    EXPECT_EQ(again.jewels, after.jewels);
    EXPECT_EQ(again.eggs, after.eggs);
    EXPECT_EQ(again.apples, after.apples);
    // The stars pop in, then the buttons take presses.
    EXPECT_FALSE(box->isButtonEnable);
    // Three seconds are enough for the stars to finish. The star array counts from 0, so with two
    // stars index 1 is lit and index 2 stays dark.
    race.Seconds(3.f);
    EXPECT_TRUE(box->isButtonEnable);
    EXPECT_TRUE(box->transArrStarsFront[1]->activeSelf());
    EXPECT_FALSE(box->transArrStarsFront[2]->activeSelf());
}

TEST(ScoreScreen, ShowsTheNewStarsRewardsAndTheHerosNameOnItsPlate) {
    HudRace race(1, 1, 201);
    race.profile().SetLevelStarState(1, 1);
    // With star 1 stored and three won, the line adds up both new stars: 135 + 55 = 190 coins and
    // 2 + 3 = 5 jewels.
    EndRace(race, true, 3);
    const GameEndingScoreControllor* score = GameEndingScoreControllor::Instance;
    ASSERT_NE(score, nullptr);
    // Stars 2 and 3 are new: 135 coins and 2 jewels, then 3 jewels and 55 coins.
    ASSERT_TRUE(score->textStarRewards->node()->activeSelf());
    EXPECT_EQ(Text(score->textStarRewards), "New stars: +190 Coins, +5 Jewels");
    EXPECT_EQ(Text(score->textLevelCoinCount), "41");
    // The expected text comes from the same function the screen may use, so equality alone would
    // also accept an empty plate. The search for "Lv 1" below rules that out.
    EXPECT_EQ(Text(score->textHeroName), GameEndingScoreControllor::HeroPlateText(201));
    EXPECT_NE(Text(score->textHeroName).find("Lv 1"), std::string::npos);
}

TEST(ScoreScreen, NoNewStarsNoStarRewardsLine) {
    struct Case {
        const char* name;
        bool won;
        int stars;
    };
    // Each case hides the line for its own reason: the win brings 2 stars where 2 are stored, so
    // nothing is new; the loss has 3 against 2, but stars of a lost race do not count.
    for (const Case& c : {Case{"a win with the stars stored before", true, 2}, Case{"a loss", false, 3}}) {
        SCOPED_TRACE(c.name);
        HudRace race(1);
        race.profile().SetLevelStarState(1, 2);
        EndRace(race, c.won, c.stars);
        EXPECT_FALSE(GameEndingScoreControllor::Instance->textStarRewards->node()->activeSelf());
    }
}

TEST(ScoreScreen, LossStoresOnlyTheFailCount) {
    HudRace race(1, 1);
    PlayerData& p = race.profile();
    // A mission completed during the race and one star are set up on purpose, to show that a loss
    // drops both.
    race.data().completeMissionIds = {2};
    const Wallet before = Wallet::Of(p, 1);
    const int fails = p.GetEachLevelFailCount();
    EndRace(race, false, 1);
    const Wallet after = Wallet::Of(p, 1);
    // The race had collected 37 coins and 2 eggs, and still none of them reach the profile.
    EXPECT_EQ(after.coins, before.coins);
    EXPECT_EQ(after.jewels, before.jewels);
    EXPECT_EQ(after.eggs, before.eggs);
    EXPECT_EQ(after.apples, before.apples);
    EXPECT_EQ(after.stars, before.stars);
    EXPECT_EQ(after.challenge, before.challenge);
    EXPECT_FALSE(p.GetLevelMissionState(1, 2));
    // The one value a loss writes.
    EXPECT_EQ(p.GetEachLevelFailCount(), fails + 1);
    auto* box = GameEndingScoreControllor::Instance;
    EXPECT_EQ(Text(box->textLevelCoinCount), "0");
    EXPECT_EQ(Text(box->textNextLevelBtn), "Level info");
    EXPECT_EQ(box->titleSprite->spriteName, "again_word");
    // No time has passed since the box opened: with no stars to pop in, the buttons work at once,
    // unlike after the win above.
    EXPECT_TRUE(box->isButtonEnable);
}

TEST(ScoreScreen, WinningAnEarlierLevelLeavesTheChallengeLevel) {
    // Level 2 is raced while level 3 is already open. The win must neither lower the open level
    // nor push it on to 4.
    HudRace race(2, 3);
    // A win with 0 stars is still a win, and 0 is what gets stored.
    EndRace(race, true, 0);
    EXPECT_EQ(race.profile().GetCurrentChallengeLevel(), 3);
    EXPECT_EQ(race.profile().GetLevelStarState(2), 0);
}

TEST(ScoreScreen, WinningTheLastLevelUnlocksNothingFurther) {
    // Level 5 is the last one here, so the open level stays at 5 instead of pointing to a level 6;
    // the stars are stored as usual.
    HudRace race(5, 5);
    EndRace(race, true, 3);
    EXPECT_EQ(race.profile().GetCurrentChallengeLevel(), 5);
    EXPECT_EQ(race.profile().GetLevelStarState(5), 3);
}

TEST(ScoreScreen, EndlessRunCreditsCoinsJewelsAndEggsAndSetsTheLuckyFlag) {
    struct Case {
        float distance;
        bool eight, six;
    };
    // The distance is cut to whole metres before its digits are looked at: 1168.7 becomes 1168 and
    // sets the eight flag, 1166.2 becomes 1166 and sets the six flag. Other digits do not count on
    // their own: 1168 also holds a 6, and both hold 1s, yet those flags stay off.
    for (Case c : {Case{1168.7f, true, false}, Case{1166.2f, false, true}}) {
        SCOPED_TRACE(c.distance);
        HudRace race(0);
        game::PlatformSetting* platform = game::PlatformSetting::Instance();
        // Both activities are switched on before the run ends, so that the lucky flags and the
        // activity score can be recorded.
        platform->isOpenLuckyNumbersActivity = true;
        platform->isOpenGamePlayingActivity = true;
        PlayerData& p = race.profile();
        const int coins = p.GetItemNum(Item::Coin);
        const int jewels = p.GetItemNum(Item::Jewel);
        const int score = p.GetGamePlayingActivityScore();
        // Set before EndRace, since the jewels, the score and the flags are all worked out from
        // this distance when the screen opens.
        race.Player()->moveLen = c.distance;
        // An endless run has no winner, so won is false, and unlike a lost level it still pays its
        // coins.
        EndRace(race, false, 0, 37, 1.1f, 1);
        EXPECT_EQ(p.GetItemNum(Item::Coin) - coins, 41);
        // The jewels shown for the distance (1 below 3000) are credited with the coins.
        EXPECT_EQ(p.GetItemNum(Item::Jewel) - jewels, 1);
        EXPECT_EQ(Text(GameEndingScoreControllor::Instance->textClassicJewelCount), "1");
        EXPECT_EQ(p.GetGamePlayingActivityScore() - score, static_cast<int>(c.distance));
        EXPECT_EQ(p.GetLuckyNumbersEightState(), c.eight);
        EXPECT_EQ(p.GetLuckyNumbersSixState(), c.six);
        EXPECT_FALSE(p.GetLuckyNumbersOneState());
        auto* box = GameEndingScoreControllor::Instance;
        EXPECT_EQ(Text(box->textClassDistance), std::to_string(static_cast<int>(c.distance)) + " m");
        EXPECT_TRUE(box->goClassicMode->activeSelf());
        EXPECT_FALSE(box->goLevelMode->activeSelf());
        EXPECT_EQ(Text(box->textClassicColorEggCount), "x1");
        // The setting is a shared instance that outlives this race, so the switches are put back
        // for later tests. Only non-fatal checks stand before this, so a failed one does not skip
        // the reset.
        platform->isOpenLuckyNumbersActivity = false;
        platform->isOpenGamePlayingActivity = false;
    }
}

TEST(ScoreScreen, RestartTakesAStrengthAndDoesNothingWithoutOne) {
    HudRace race(1, 1);
    PlayerData& p = race.profile();
    EndRace(race, false, 0);
    // With 0 strength the press must be refused, not take the balance to -1.
    p.SetItemNum(Item::Strength, 0);
    GameEndingScoreControllor::Instance->LevelRestartOnClick();
    EXPECT_EQ(p.GetItemNum(Item::Strength), 0);
    // Opened after the refused press, so the message looked for can only come from the second one.
    engine::LogCapture log;
    p.SetItemNum(Item::Strength, 2);
    GameEndingScoreControllor::Instance->LevelRestartOnClick();
    EXPECT_EQ(p.GetItemNum(Item::Strength), 1);
    // This test scene has no race scene to load again; the restart says so.
    EXPECT_TRUE(log.Contains("to restart the race in"));
}

TEST(Missions, CoinsCompleteAtOnceAndCrashesAndPlaceAtTheWin) {
    struct Case {
        int crashes;
        int place;
        int stars;
    };
    // The coin mission is met in all three cases and gives one star; the others depend on the
    // case. 2 crashes and place 3 meet both, 1 + 2 = 3 stars. A third crash or place 4 each loses
    // one, leaving 2.
    for (Case c : {Case{2, 3, 3}, Case{3, 3, 2}, Case{2, 4, 2}}) {
        SCOPED_TRACE(c.crashes * 10 + c.place);
        HudRace race(1);
        game::MissionBoard* board = game::MissionBoard::Instance;
        ASSERT_NE(board, nullptr);
        ASSERT_EQ(board->missionList.size(), 3u);
        EXPECT_EQ(board->minRank, 3);
        // 4 and 5 lie on either side of the coin target, so the star has to come exactly at 5 and
        // without a call to CheckMission.
        race.data().SetCurCoin(4);
        EXPECT_EQ(race.data().StarCount, 0);
        race.data().SetCurCoin(5);
        EXPECT_EQ(race.data().StarCount, 1);
        EXPECT_EQ(race.data().completeMissionIds, std::vector<int>{2});
        EXPECT_EQ(Text(board->missionList[1].countText), "5I5");
        EXPECT_TRUE(board->missionList[1].showTrans->Find("Complete")->activeSelf());
        race.data().SetCrashCount(c.crashes);
        race.manager().finalRank = c.place;
        // Crashes and place can still change while the race runs, so they are judged only here,
        // from the values set just above. The star for the coins is kept and not counted twice.
        board->CheckMission();
        EXPECT_EQ(race.data().StarCount, c.stars);
    }
}

TEST(Standings, WeedoutCountsCarsLevelWithThePlayerAsFinishedWithItsTime) {
    HudRace race(2);
    game::CarManager& m = race.manager();
    ASSERT_EQ(m.carMoveList.size(), 5u);
    // The player is car 0 at 500. Car 1 is level with it and car 2 is ahead at 700, so three cars
    // count as finished; 300 and 100 lie behind.
    const float lens[] = {500.f, 500.f, 700.f, 300.f, 100.f};
    for (size_t i = 0; i < 5; ++i) m.carMoveList[i]->moveLen = lens[i];
    m.playerUseTime = 42.5f;
    race.boxes->ShowModule(UISceneModuleType::GameRank);
    race.Step();
    EXPECT_FALSE(race.hud()->node()->activeSelf());
    const auto& rows = game::GameRankControler::Instance->itemList;
    ASSERT_EQ(rows.size(), 5u);
    int finished = 0;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(rows[i]->timeText->node()->activeSelf()) << i;
        // 42.5 seconds in minutes, seconds and hundredths. All three rows show the player's time,
        // even the car that is further along.
        EXPECT_EQ(Text(rows[i]->timeText), "0:42:50");
        // Cars 0 and 1 are tied at 500 and may stand in either order, so the highlighted rows are
        // counted instead of expecting the highlight at one index.
        finished += rows[i]->particleGO->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(rows[0]->carId, m.carMoveList[2]->carId);
    for (size_t i = 3; i < 5; ++i) {
        EXPECT_FALSE(rows[i]->timeText->node()->activeSelf());
        EXPECT_EQ(Text(rows[i]->unFinishText), "Finished");
    }
    // Five seconds later the score screen takes over and the race stays paused.
    race.Seconds(5.1f);
    EXPECT_FALSE(race.Showing(UISceneModuleType::GameRank));
    EXPECT_TRUE(race.Showing(UISceneModuleType::GameEndingScore));
    EXPECT_TRUE(race.data().IsPause());
}

TEST(Standings, AWonWeedoutListsAllFiveCarsTheEliminatedOnesBelowThePlayer) {
    HudRace race(2);
    game::CarManager& m = race.manager();
    ASSERT_EQ(m.carMoveList.size(), 5u);
    // The player leads; the rule eliminates the last car at the end of each slice until one
    // car is left.
    const float lens[] = {900.f, 700.f, 500.f, 300.f, 100.f};
    for (size_t i = 0; i < 5; ++i) m.carMoveList[i]->moveLen = lens[i];
    // Five cars need four eliminations to leave one. The bound also ends the loop if the rule
    // never finishes the race, and the assertion after it then reports that.
    for (int slice = 0; slice < 4 && !m.isFinish; ++slice) {
        // Moves the clock to the end of the slice, the moment at which CheckRule takes out the
        // last car; no real time has to pass.
        m.playerUseTime = m.totalUseTime;
        m.CheckRule();
    }
    ASSERT_TRUE(m.isFinish);
    // Eliminated cars are switched off in the scene. The standings must list them all the same, so
    // the rows cannot depend on a car's node being active.
    for (size_t i = 1; i < 5; ++i) ASSERT_FALSE(m.carMoveList[i]->node()->activeSelf()) << i;
    race.boxes->ShowModule(UISceneModuleType::GameRank);
    race.Step();
    const auto& rows = game::GameRankControler::Instance->itemList;
    ASSERT_EQ(rows.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(rows[i]->node()->activeSelf());
        // Furthest along first: the player, then the cars in the reverse order of elimination.
        EXPECT_EQ(rows[i]->carId, m.carMoveList[i]->carId);
        EXPECT_EQ(rows[i]->particleGO->activeSelf(), i == 0);
        // The player has its time; the eliminated cars are marked instead.
        EXPECT_EQ(rows[i]->timeText->node()->activeSelf(), i == 0);
        if (i > 0) {
            EXPECT_EQ(Text(rows[i]->unFinishText), "Finished");
        }
    }
}

TEST(Standings, RankRaceOrdersByTimeAndMarksCarsWithoutOne) {
    HudRace race(4);
    game::CarManager& m = race.manager();
    ASSERT_EQ(m.carMoveList.size(), 2u);
    game::CarMove* player = m.carMoveList[0];
    game::CarMove* rival = m.carMoveList[1];
    player->isFinish = true;
    player->runningTime = 50.f;
    // The rival has a running time of 55 but has not finished. Its row must go by isFinish and
    // show the mark instead of the time.
    rival->isFinish = false;
    rival->runningTime = 55.f;
    race.boxes->ShowModule(UISceneModuleType::GameRank);
    race.Step();
    const auto& rows = game::GameRankControler::Instance->itemList;
    EXPECT_EQ(rows[0]->carId, player->carId);
    EXPECT_EQ(Text(rows[0]->timeText), "0:50:00");
    EXPECT_TRUE(rows[0]->particleGO->activeSelf());
    EXPECT_EQ(Text(rows[1]->unFinishText), "Un Finish");
    EXPECT_TRUE(rows[1]->unFinishText->node()->activeSelf());
    // Two cars, five rows: the last three are hidden.
    for (size_t i = 2; i < rows.size(); ++i) EXPECT_FALSE(rows[i]->node()->activeSelf()) << i;
    // Closing early hands over at once.
    ASSERT_TRUE(race.Tap("RankCloseBtn"));
    // Checked without another step in between, so the press itself has to open the score screen.
    EXPECT_TRUE(race.Showing(UISceneModuleType::GameEndingScore));
}

TEST(SecondChance, FreeChancesAreCountedThenPaidInJewelsAndClosingEndsTheRace) {
    HudRace race(3);
    race.Go();
    PlayerData& p = race.profile();
    // The number counts free chances already used, not those left: at 2 the next one is still free
    // and raises it to 3, and at 3 the jewels are asked for.
    p.SetFreeRebornTimes(2);
    race.scene.controller->Dead();
    race.Seconds(1.f);
    ASSERT_TRUE(race.Showing(UISceneModuleType::GameReborn));
    auto* box = game::GameRebornControllor::Instance;
    EXPECT_EQ(Text(box->costText), "Free");
    // Read before the press, because coming back adds 20 seconds to the race's time limit.
    const float limit = race.manager().totalUseTime;
    ASSERT_TRUE(race.Tap("RebornBtn"));
    EXPECT_EQ(p.GetFreeRebornTimes(), 3);
    EXPECT_FALSE(race.data().IsPause());
    EXPECT_FLOAT_EQ(race.manager().totalUseTime, limit + 20.f);

    // The free chances are used up: the next one costs jewels.
    race.Seconds(0.5f);
    race.scene.controller->Dead();
    race.Seconds(1.f);
    EXPECT_EQ(Text(box->costText), std::to_string(box->rebornJewelCost));
    // One jewel short is the closest case that must fail: the race stays paused, the box stays
    // open and the balance is untouched.
    p.SetItemNum(Item::Jewel, box->rebornJewelCost - 1);
    ASSERT_TRUE(race.Tap("RebornBtn"));
    EXPECT_TRUE(race.data().IsPause());
    EXPECT_EQ(p.GetItemNum(Item::Jewel), box->rebornJewelCost - 1);
    const int fails = p.GetEachLevelFailCount();
    // Turning the chance down ends the race as a loss, so the fail count goes up by one. The count
    // of free chances stays at 3, since none was used.
    ASSERT_TRUE(race.Tap("RebornCloseBtn"));
    EXPECT_TRUE(race.Showing(UISceneModuleType::GameEndingScore));
    EXPECT_EQ(p.GetEachLevelFailCount(), fails + 1);
    EXPECT_EQ(p.GetFreeRebornTimes(), 3);
}

TEST(SecondChance, FirstLevelsAreFreeWithoutUsingAFreeChance) {
    HudRace race(1);
    race.Go();
    // 5 is past the point where free chances run out, as the test above shows, so only the rule
    // for the first levels can make this one free. The count must stay at 5 afterwards.
    race.profile().SetFreeRebornTimes(5);
    race.scene.controller->Dead();
    race.Seconds(1.f);
    ASSERT_TRUE(race.Showing(UISceneModuleType::GameReborn));
    EXPECT_EQ(game::GameRebornControllor::Instance->CurrentCost(),
              game::GameRebornControllor::RebornCost::FreeByLevel);
    ASSERT_TRUE(race.Tap("RebornBtn"));
    EXPECT_EQ(race.profile().GetFreeRebornTimes(), 5);
    EXPECT_FALSE(race.data().IsPause());
}

TEST(ScoreScreen, NextLevelLandsOnTheLevelInfoOfTheMenuScene) {
    HudRace race(1, 1);
    EndRace(race, true, 0);
    race.Seconds(3.f);
    // The press only leaves two notes for the scene change, which scene to load and which box to
    // open there; they are what is checked, not a loaded menu.
    GameEndingScoreControllor::Instance->NextLevelOnClick();
    EXPECT_EQ(game::GlobalConst::ShowModuleType, UISceneModuleType::LevelInfo);
    EXPECT_EQ(game::GlobalConst::SceneName, game::SceneType::UIScene);
}

namespace {

// Twelve achievement chains, chain k counting type k + 1 (2 props used, 5 stars of all levels,
// 6 the level reached, 7 races won, 8 … 11 races won under Weedout, Rank, LimitTime and
// DualMeet), every target far off; installed for the lifetime of the object.
class FarAchievements {
  public:
    FarAchievements() {
        // Three rows per type, one for each level of the chain. Id 20, for example, gives type 19
        // / 3 + 1 = 7 and level 19 % 3 + 1 = 2. Types 4 to 7 are marked as not cumulative: they
        // hold the latest value where the others add up.
        for (int id = 1; id <= 36; ++id) {
            const int type = (id - 1) / 3 + 1;
            const bool latest = type >= 4 && type <= 7;
            // The order of the fields must match the header in text_. The target of 1000 is out of
            // reach for these tests, so no chain completes and moves on while its count is
            // compared.
            text_ += std::to_string(id) + ",t,ach_coin,d," + std::to_string(type) + "," +
                     (latest ? "False" : "True") + "," + std::to_string((id - 1) % 3 + 1) + ",1000,1,10\r\n";
        }
        game::AchievementData::ResetInstance(std::make_unique<game::AchievementData>(game::TableText{text_}));
    }
    // Drops the test's table so that later tests do not see it.
    ~FarAchievements() { game::AchievementData::ResetInstance(); }
    // A copy would reset the shared table when it is destroyed, while the original is still in
    // use.
    FarAchievements(const FarAchievements&) = delete;
    FarAchievements& operator=(const FarAchievements&) = delete;

  private:
    // The header is set before the constructor body runs, so the rows are appended below it.
    std::string text_ =
        "Id,TitleName,IconName,Desc,CheckType,IsCumulative,Level,TargetNum,RewardId,RewardCount\r\n";
};

}  // namespace

TEST(ScoreScreen, AWonLevelSendsItsFiveAchievementReportsOnce) {
    // Declared before any race, so the table is in place when Init sets up the counts and is
    // removed only after the last race is gone.
    FarAchievements table;
    struct Case {
        int level;
        int ruleChain;
    };
    // The chain depends on the level's rule: level 1 is a Rank race, level 2 Weedout and level 3
    // LimitTime.
    for (Case c : {Case{1, 9}, Case{2, 8}, Case{3, 10}}) {
        SCOPED_TRACE(c.level);
        HudRace race(c.level, c.level);
        PlayerData& p = race.profile();
        game::AchievementCheckManager::Instance().Init();
        // Stars of another level, so that the total differs from this race's own: 3 stored + 2 won
        // = 5.
        p.SetLevelStarState(5, 3);
        race.data().SetItemUseCount(4);
        const std::vector<float> before = p.GetAchievementCurrentNum();
        EndRace(race, true, 2);
        std::vector<float> got = p.GetAchievementCurrentNum();
        ASSERT_EQ(got.size(), 12u);
        EXPECT_EQ(got[2] - before[2], 4.f) << "props used";
        EXPECT_EQ(got[7] - before[7], 1.f) << "races won";
        EXPECT_EQ(got[static_cast<size_t>(c.ruleChain)] - before[static_cast<size_t>(c.ruleChain)], 1.f)
            << "races won under the level's rule";
        // The win must count under its own rule only; the other three chains keep their values.
        for (int rule = 8; rule <= 11; ++rule) {
            if (rule != c.ruleChain) {
                EXPECT_EQ(got[static_cast<size_t>(rule)], before[static_cast<size_t>(rule)]);
            }
        }
        EXPECT_EQ(got[5], 3.f + 2.f) << "the stars of all levels";
        // The level raced is the highest one open, so winning it opens the next: level 3 reports
        // 4.
        EXPECT_EQ(got[6], static_cast<float>(c.level + 1)) << "the level now open";
        // Shown again, the box sends nothing more.
        GameEndingScoreControllor::Instance->Show();
        race.Step();
        // Compares all twelve chains at once, so a second report of any kind would show.
        EXPECT_EQ(p.GetAchievementCurrentNum(), got);
    }
}

TEST(ScoreScreen, ALostLevelAndAnEndlessRunReportNoWins) {
    FarAchievements table;
    for (int level : {1, 0}) {
        SCOPED_TRACE(level);
        HudRace race(level);
        PlayerData& p = race.profile();
        game::AchievementCheckManager::Instance().Init();
        // Four props were used, yet chain 2 must stay at 0 below: neither a lost level nor an
        // endless run reports them.
        race.data().SetItemUseCount(4);
        EndRace(race, false, 0, 0, 1.f, 0);
        const std::vector<float> got = p.GetAchievementCurrentNum();
        ASSERT_EQ(got.size(), 12u);
        // Chains 0 and 1 are left out; from 2 on, everything a won level reports has to be
        // untouched.
        for (int chain = 2; chain <= 11; ++chain) EXPECT_EQ(got[static_cast<size_t>(chain)], 0.f) << chain;
    }
}
