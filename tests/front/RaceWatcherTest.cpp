// The result line of a race, as the watcher writes it from the race and its score screen: the
// finishing time the standings show, and every coin credited split into the race's own coins and
// those of the star rewards.
#include <gtest/gtest.h>

#include <string>

#include "game/GameTestSupport.h"
#include "game/flow/GameEndingScoreControllor.h"
#include "game/front/RaceWatcher.h"
#include "game/race/RaceFlow.h"
#include "hud/HudRace.h"

using game::UISceneModuleType;
using gametest::JsonField;
using hudtest::HudRace;

namespace {

// Watches `race` up to its score screen of a win with `stars` stars and 37 coins at a factor of
// 1.1 (41 credited), and returns the result line.
std::string WonRaceLine(HudRace& race, int level, int stars) {
    game::RaceWatcher watcher;
    game::RaceRequest request;
    request.level = level;
    watcher.SetRequest(request);
    watcher.NewRaceScene();
    game::GameData& d = race.data();
    d.SetCurCoin(37);
    d.AddCoinPecent = 1.1f;
    d.StarCount = stars;
    d.IsWin = true;
    d.SetIsPause(true);
    race.manager().finalRank = 1;
    watcher.Observe(race.world());
    race.boxes->ShowModule(UISceneModuleType::GameEndingScore);
    race.Step();
    watcher.Observe(race.world());
    EXPECT_TRUE(watcher.TakeResult());
    return watcher.ResultLine(0.0, 0.0, true);
}

TEST(RaceWatcher, ARaceToTheLineReportsTheTimeThePlayerCrossedIt) {
    HudRace race(1);
    ASSERT_EQ(race.manager().gameLevelModel, game::GameLevelModel::Rank);
    race.Player()->isFinish = true;
    race.Player()->runningTime = 50.25f;
    // The race clock ran on until the last car was in and the standings closed.
    race.manager().playerUseTime = 57.5f;
    const std::string line = WonRaceLine(race, 1, 0);
    EXPECT_EQ(JsonField(line, "time"), "50.25") << line;
}

TEST(RaceWatcher, AWeedoutReportsTheRaceClockWhereTheRuleStoppedIt) {
    HudRace race(2);
    ASSERT_EQ(race.manager().gameLevelModel, game::GameLevelModel::Weedout);
    race.manager().playerUseTime = 42.5f;
    const std::string line = WonRaceLine(race, 2, 0);
    EXPECT_EQ(JsonField(line, "time"), "42.50") << line;
}

TEST(RaceWatcher, CoinsAreEverythingCreditedSplitIntoTheRacesCoinsAndTheStarRewards) {
    // Two new stars: 90 coins for the first, 135 coins and 2 jewels for the second.
    HudRace race(1);
    const std::string line = WonRaceLine(race, 1, 2);
    EXPECT_EQ(JsonField(line, "race_coins"), "41") << line;
    EXPECT_EQ(JsonField(line, "star_rewards"), "225") << line;
    EXPECT_EQ(JsonField(line, "coins"), "266") << line;
    // The two new fields follow the coins they split.
    EXPECT_NE(line.find("\"coins\":266,\"race_coins\":41,\"star_rewards\":225,\"eggs\":"), std::string::npos)
        << line;
}

// A race flow whose ranked races are won up to the third place.
struct ThirdPlaceWins : game::RaceFlow {
    void FinishGame(bool) override {}
    void Dead() override {}
    int MinRank() const override { return 3; }
};

// How close a race was: a time trial counts the seconds left on the clock, a ranked race the
// time to the rival in the last winning place, and a race whose rule asks nothing of the rivals
// has no margin.
TEST(RaceWatcher, TheMarginIsTheTimeToWhatTheRuleAsks) {
    {
        HudRace race(3);
        ASSERT_EQ(race.manager().gameLevelModel, game::GameLevelModel::LimitTime);
        race.manager().totalUseTime = 60.f;
        race.Player()->isFinish = true;
        race.Player()->runningTime = 52.5f;
        EXPECT_EQ(JsonField(WonRaceLine(race, 3, 0), "margin"), "7.50");
    }
    {
        // Five cars, the third place the worst that wins: the third rival over the line.
        HudRace race(5);
        std::vector<game::CarMove*>& cars = race.manager().carMoveList;
        ASSERT_EQ(cars.size(), 5u);
        const float rivals[] = {48.f, 55.f, 52.f, 70.f};
        for (size_t i = 1; i < cars.size(); ++i) {
            cars[i]->isFinish = true;
            cars[i]->runningTime = rivals[i - 1];
        }
        race.Player()->isFinish = true;
        race.Player()->runningTime = 50.f;
        ThirdPlaceWins flow;
        game::RaceFlow* before = game::RaceFlow::Current;
        game::RaceFlow::Current = &flow;
        const std::string line = WonRaceLine(race, 5, 0);
        game::RaceFlow::Current = before;
        EXPECT_EQ(JsonField(line, "margin"), "5.00") << line;
    }
    {
        // One rival, and the first three places win: nothing to beat.
        HudRace race(4);
        race.Player()->isFinish = true;
        EXPECT_EQ(JsonField(WonRaceLine(race, 4, 0), "margin"), "null");
    }
}

// The field: the largest gap between the player and the leading rival, ahead or behind, in
// seconds at the player's top speed, while the race is open.
TEST(RaceWatcher, TheLeaderGapIsTheWidestTheFieldDriftedApart) {
    HudRace race(1);
    game::RaceWatcher watcher;
    game::RaceRequest request;
    request.level = 1;
    watcher.SetRequest(request);
    watcher.NewRaceScene();
    game::CarMove* player = race.Player();
    std::vector<game::CarMove*>& cars = race.manager().carMoveList;
    ASSERT_GE(cars.size(), 2u);
    player->origMaxSpeed = 40.f;
    player->moveLen = 1000.f;
    for (size_t i = 1; i < cars.size(); ++i) cars[i]->moveLen = 900.f;
    cars[1]->moveLen = 1300.f;  // the leader, 7.5 s ahead
    watcher.Observe(race.world());
    cars[1]->moveLen = 800.f;  // then every rival behind, the best 100 units back
    watcher.Observe(race.world());
    // Once the player is over the line the field no longer counts.
    player->isFinish = true;
    cars[1]->moveLen = 0.f;
    watcher.Observe(race.world());
    EXPECT_DOUBLE_EQ(watcher.figures().leaderGap, 7.5);
}

}  // namespace
