/*
 * Runs whole races without props through RaceDriver and checks how they end. Each test fills
 * DriverOptions, builds a driver, requires Ready(), calls Run() and compares the RaceResult with
 * the state left in the scene. The driver owns the world, so the cars, lists and pools reached
 * through it are examined before it goes out of scope. Comparisons between two races rest on
 * giving both the same options, seed included.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/PoolManager.h"
#include "engine/SpawnPool.h"
#include "game/data/GameLevelData.h"
#include "race/RaceDriver.h"

using game::GameLevelModel;
using racetest::DriverOptions;
using racetest::FirstLevelOf;
using racetest::RaceDriver;
using racetest::RaceResult;

namespace {

TEST(RaceDriverTest, EachRuleRunsToItsEndOnAShippedLevel) {
    struct Case {
        GameLevelModel rule;
        // True where the controller's finish call ends the race, false where its death call does;
        // exactly one of the two is expected.
        bool finishes;
    };
    const Case cases[] = {{GameLevelModel::Rank, true},
                          {GameLevelModel::DualMeet, true},
                          {GameLevelModel::Weedout, true},
                          {GameLevelModel::LimitTime, true},
                          {GameLevelModel::WuJing, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(game::GameLevelModelName(c.rule)));
        DriverOptions options;
        options.endless = c.rule == GameLevelModel::WuJing;
        // FirstLevelOf gives 0 when no level has the rule, which the assertion below catches. An
        // endless run has no such level and passes 1.
        options.level = options.endless ? 1 : FirstLevelOf(c.rule);
        // The first time trial's limit beats the starting hero driving without props; an upgraded
        // one makes it.
        if (c.rule == GameLevelModel::LimitTime) options.hero = 105;
        ASSERT_GT(options.level, 0);
        // Created before the driver so that scene set-up and the first frame, both done in the
        // constructor, are covered too.
        engine::LogCapture log;
        RaceDriver driver(options);
        ASSERT_TRUE(driver.Ready());
        const RaceResult r = driver.Run();
        EXPECT_EQ(r.rule, c.rule);
        // Run() also returns once playerUseTime reaches maxRaceSeconds, 1200 by default, so this
        // tells a decided race from one given up.
        EXPECT_TRUE(r.decided);
        EXPECT_EQ(r.finished, c.finishes);
        EXPECT_EQ(r.dead, !c.finishes);
        game::CarManager* race = driver.scene().carManager;
        switch (c.rule) {
            case GameLevelModel::Rank:
            case GameLevelModel::DualMeet:
                // The player crossed the line after the whole race distance, in the place recorded.
                EXPECT_GE(r.distance, race->totalPathLen);
                ASSERT_FALSE(race->rankFinalList.empty());
                // Ranks count from 1: a player at index 0 must have finalRank 1. If the player
                // were missing from a list of three, the expected value would be 4.
                EXPECT_EQ(race->finalRank,
                          static_cast<int>(std::find(race->rankFinalList.begin(), race->rankFinalList.end(),
                                                     driver.player()) -
                                           race->rankFinalList.begin()) +
                              1);
                EXPECT_EQ(r.cars, c.rule == GameLevelModel::DualMeet ? 2 : race->carMoveList.size());
                break;
            case GameLevelModel::Weedout:
                // Either the player went out, or every rival did.
                EXPECT_TRUE(race->isFinish);
                // The list keeps the cars still in the race. With one left it has to be the
                // player; with more left, the player's win is not checked.
                if (race->weedoutCarList.size() == 1u) {
                    EXPECT_EQ(race->weedoutCarList.front(), driver.player());
                    EXPECT_TRUE(r.win);
                }
                // One label entry per car that went out: six cars with one left means five.
                EXPECT_EQ(driver.scene().labels->weedOut.size(),
                          race->carMoveList.size() - race->weedoutCarList.size());
                break;
            case GameLevelModel::LimitTime:
                EXPECT_TRUE(r.win);
                EXPECT_LE(r.raceSeconds, race->totalUseTime);
                break;
            case GameLevelModel::WuJing:
                // Laps were granted their allowances until one ran out.
                EXPECT_GT(race->wujinCircleCount, 2);
                EXPECT_GT(r.raceSeconds, race->totalUseTime);
                EXPECT_TRUE(driver.gameData()->IsPause());
                break;
        }
        // TrafficLayer skips a name the pool cannot spawn, so a missing prefab would not stop the
        // race and has to be looked for in the log.
        EXPECT_FALSE(log.Contains("unknown prefab"));
        for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
}

TEST(RaceDriverTest, TheAutopilotSteersRoundTraffic) {
    // A level with traffic on every lane.
    DriverOptions options;
    options.level = FirstLevelOf(GameLevelModel::DualMeet);
    int blownAway[2] = {0, 0};
    for (bool steer : {true, false}) {
        RaceDriver driver(options);
        ASSERT_TRUE(driver.Ready());
        // The autopilot exists only once the constructor has run, so it is switched off here,
        // after the first frame and before the race is run.
        driver.scene().playerSlot->GetComponent<racetest::Autopilot>()->SetEnabled(steer);
        const RaceResult r = driver.Run();
        ASSERT_TRUE(r.decided);
        EXPECT_GT(r.trafficSpawned, 0);
        // Index 0 holds the steered race and 1 the unsteered one. Cars blown away and crashes are
        // added, so 2 and 1 count as 3.
        blownAway[steer ? 0 : 1] = r.trafficBlownAway + r.crashes;
    }
    // Strictly less, so the unsteered race has to hit something for the comparison to hold.
    EXPECT_LT(blownAway[0], blownAway[1]);
}

TEST(RaceDriverTest, TrafficIsReturnedBehindThePlayerAndTheRaceRepeatsWithItsSeed) {
    DriverOptions options;
    options.level = FirstLevelOf(GameLevelModel::Weedout);
    // A hero fast enough to outlast the first slices, so that the race runs on past its traffic.
    options.hero = 105;
    options.seed = 42;
    RaceResult first;
    // Each pass builds a new driver, whose constructor resets the race state with the seed, so
    // nothing may carry over from the first pass to the second.
    for (int run = 0; run < 2; ++run) {
        RaceDriver driver(options);
        ASSERT_TRUE(driver.Ready());
        const RaceResult r = driver.Run();
        const racetest::TrafficLayer* traffic = driver.traffic();
        EXPECT_GT(traffic->recycled, 0);
        // Spawning adds to both the counter and the live list, and recycling removes from the list
        // as it counts: 40 spawned and 28 recycled must leave 12 live.
        EXPECT_EQ(traffic->spawned - traffic->recycled, static_cast<int>(traffic->live.size()));
        // Out on the road there is never more than a few groups' worth of traffic.
        EXPECT_LE(r.mostTrafficLive, 30u);
        const engine::SpawnPool* pool = driver.world().pools().Find("ItemPool");
        ASSERT_NE(pool, nullptr);
        // Without props the traffic layer is expected to be the pool's only user, so a car dropped
        // from the list but not despawned would show here.
        EXPECT_EQ(pool->SpawnedCount(), static_cast<int>(traffic->live.size()));
        if (run == 0) {
            first = r;
        } else {
            // Compared exactly, floats included: the frame time is fixed and the seed the same, so
            // both races should go through identical arithmetic.
            EXPECT_EQ(r.raceSeconds, first.raceSeconds);
            EXPECT_EQ(r.distance, first.distance);
            EXPECT_EQ(r.rank, first.rank);
            EXPECT_EQ(r.trafficSpawned, first.trafficSpawned);
        }
    }
}

}  // namespace
