// The result line of a race, as the watcher writes it from the race and its score screen: the
// finishing time the standings show, and every coin credited split into the race's own coins and
// those of the star rewards.
#include <gtest/gtest.h>

#include <string>

#include "app/RaceWatcher.h"
#include "game/GameTestSupport.h"
#include "game/flow/GameEndingScoreControllor.h"
#include "hud/HudRace.h"

using game::UISceneModuleType;
using gametest::JsonField;
using hudtest::HudRace;

namespace {

// Watches `race` up to its score screen of a win with `stars` stars and 37 coins at a factor of
// 1.1 (41 credited), and returns the result line.
std::string WonRaceLine(HudRace& race, int level, int stars) {
    app::RaceWatcher watcher;
    app::RaceRequest request;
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

}  // namespace
