#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/PoolManager.h"
#include "engine/SpawnPool.h"
#include "game/data/GameLevelData.h"
#include "game/data/Names.h"
#include "race/RaceDriver.h"

using game::GameLevelModel;
using game::UISceneModuleType;
using racetest::DriverOptions;
using racetest::RaceDriver;
using racetest::RaceResult;

namespace {

// The first shipped level past the two tutorial levels raced under `rule`.
int FirstLevelOf(GameLevelModel rule) {
    return racetest::FirstLevelOf(rule, 2);
}

int WeaponsOut(const engine::SpawnPool& pool) {
    int n = 0;
    for (std::string_view w : game::names::kWeapons) n += pool.SpawnedCount(w);
    return n;
}

// Fixed bounds on what a pool may hold out at once, and build in all, over a whole race. A car
// carries its four trails and four sparks and at most one effect of each of the 11 types; the
// road items are those laid within 900 units ahead and 200 behind the player plus weapons in
// flight; scene effects and HUD drops live a few seconds each.
struct Bound {
    const char* pool;
    int spawned;
    int built;
};
constexpr Bound kBounds[] = {{"CarParticlePool", 5 * (8 + 11), 5 * (8 + 11) + 20},
                             {"ItemPool", 120, 200},
                             {"SceneParticlePool", 40, 60},
                             {"DropItemPool", 40, 60}};

TEST(WholeRaceTest, EveryRuleAndAnEndlessRunGoToTheirEndWithPickupsPropsAndBoundedPools) {
    const GameLevelModel rules[] = {GameLevelModel::Rank, GameLevelModel::DualMeet, GameLevelModel::Weedout,
                                    GameLevelModel::LimitTime, GameLevelModel::WuJing};
    int slotProps = 0;
    int skills = 0;
    for (GameLevelModel rule : rules) {
        SCOPED_TRACE(std::string(game::GameLevelModelName(rule)));
        DriverOptions options;
        options.props = true;
        options.endless = rule == GameLevelModel::WuJing;
        options.level = options.endless ? 1 : FirstLevelOf(rule);
        options.seed = 3;
        // The first time trial's limit beats the starting hero; an upgraded one makes it.
        if (rule == GameLevelModel::LimitTime) options.hero = 105;
        ASSERT_GT(options.level, 0);
        engine::LogCapture log;
        RaceDriver driver(options);
        ASSERT_TRUE(driver.Ready());
        // The camera swept and the countdown ran before the start; the race runs now.
        EXPECT_FALSE(driver.gameData()->IsPause());
        const RaceResult r = driver.Run();
        ASSERT_TRUE(r.decided);
        EXPECT_EQ(r.rule, rule);
        EXPECT_EQ(r.dead, options.endless);
        EXPECT_GT(r.coins, 0);
        EXPECT_GE(r.propsUsed, r.slotPropsUsed + r.skillsUsed);
        slotProps += r.slotPropsUsed;
        skills += r.skillsUsed;

        // Every road item out of the pool is one the layout tracks, or a weapon in flight.
        engine::SpawnPool& items = driver.world().pools().Get("ItemPool");
        EXPECT_EQ(items.SpawnedCount(),
                  static_cast<int>(driver.layout()->usingItemContentList.size()) + WeaponsOut(items));

        // The flow goes on: the standings, or (endless) the second-chance offer; then the score
        // screen, which stops the race.
        driver.RunFor(1.f);
        EXPECT_EQ(driver.boxes()->curBoxType,
                  options.endless ? UISceneModuleType::GameReborn : UISceneModuleType::GameRank);
        // A finished race stops the pickup layout; a failed one may yet go on.
        EXPECT_EQ(driver.layout()->enabled(), options.endless);
        driver.scene().controller->ShowEndGame();
        driver.RunFor(3.f);
        EXPECT_EQ(driver.boxes()->curBoxType, UISceneModuleType::GameEndingScore);
        EXPECT_FALSE(driver.scene().cars->activeSelf());

        const RaceResult end = driver.Result();
        for (const Bound& b : kBounds) {
            SCOPED_TRACE(b.pool);
            const racetest::PoolPeak& peak = end.pools.at(b.pool);
            EXPECT_LE(peak.spawned, b.spawned);
            EXPECT_LE(peak.built, b.built);
        }
        // The short-lived pools are back at their idle size.
        for (const char* pool : {"SceneParticlePool", "DropItemPool"})
            EXPECT_EQ(driver.world().pools().Get(pool).SpawnedCount(), 0) << pool;
        for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
    // Over the races the autopilot fired what it held and pressed its skill buttons.
    EXPECT_GE(slotProps, 5);
    EXPECT_GE(skills, 3);
}

TEST(WholeRaceTest, AWholeRaceRepeatsWithItsSeed) {
    DriverOptions options;
    options.props = true;
    options.level = FirstLevelOf(GameLevelModel::Rank);
    options.seed = 11;
    RaceResult first;
    for (int run = 0; run < 2; ++run) {
        RaceDriver driver(options);
        ASSERT_TRUE(driver.Ready());
        const RaceResult r = driver.Run();
        ASSERT_TRUE(r.decided);
        if (run == 0) {
            first = r;
            continue;
        }
        EXPECT_EQ(r.raceSeconds, first.raceSeconds);
        EXPECT_EQ(r.distance, first.distance);
        EXPECT_EQ(r.coins, first.coins);
        EXPECT_EQ(r.propsUsed, first.propsUsed);
        EXPECT_EQ(r.rank, first.rank);
    }
}

}  // namespace
