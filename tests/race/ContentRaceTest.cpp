/*
 * Runs the game's own road and level data through the path and race code, to catch bad content as
 * well as bad code. One test builds each road path and checks its geometry; the other collects a
 * race for each level and endless path, then lets the driver play them to an end.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "game/data/GameLevelData.h"
#include "game/data/RoadData.h"
#include "game/data/WuJingScenepathData.h"
#include "game/profile/IDTool.h"
#include "game/track/RoadPathManager.h"
#include "race/RaceDriver.h"

namespace {

TEST(ContentRaceTest, EveryShippedRoadPathSmoothsIntoAClosedLoopWithoutZeroLengthSegments) {
    const game::RoadData& roads = game::RoadData::Instance();
    // An empty table would skip the loop and pass without checking anything.
    ASSERT_FALSE(roads.GetRowIds().empty());
    engine::World world;
    for (const std::string& id : roads.GetRowIds()) {
        SCOPED_TRACE("road path " + id);
        engine::LogCapture log;
        engine::Node* n = world.CreateNode("RoadPath");
        // The path is built on activation, so the node is switched off while the component gets
        // its path id and flags.
        n->SetActive(false);
        auto* road = n->AddComponent<game::RoadPathManager>();
        road->isTest = true;
        road->pathId = std::stoi(id);
        road->isShowDebugLine = false;
        n->SetActive(true);
        ASSERT_GE(road->smoothPointList.size(), 2u);
        EXPECT_GT(road->pathLen, 0.f);
        EXPECT_LT(engine::math::Distance(road->smoothPointList.front(), road->smoothPointList.back()), 1e-3f);
        ASSERT_EQ(road->pointLenInPath.size(), road->smoothPointList.size());
        int flat = 0;
        // The negated comparison counts backward steps and NaN as well as equal lengths: 0, 2, 2,
        // 5 gives one flat segment.
        for (size_t i = 1; i < road->pointLenInPath.size(); ++i)
            if (!(road->pointLenInPath[i] > road->pointLenInPath[i - 1])) ++flat;
        EXPECT_EQ(flat, 0);
        EXPECT_EQ(log.Count("road path"), 0);
        world.DestroyImmediate(n);
    }
}

// A race of every shipped level, and of every endless path, run to the end its rule gives it.
TEST(ContentRaceTest, EveryShippedLevelRunsToItsEndWithTheDriver) {
    std::vector<racetest::DriverOptions> races;
    const game::GameLevelData& levels = game::GameLevelData::Instance();
    for (const std::string& id : levels.GetRowIds()) {
        racetest::DriverOptions o;
        o.level = std::stoi(id);
        // Each level with another hero, so every hero meets every kind of field.
        o.hero = game::IDTool::MakeModelId(o.level % 5 + 1, 1);
        // A seed fixed by the level gives a rerun the same seed.
        o.seed = static_cast<uint32_t>(o.level);
        races.push_back(o);
    }
    const int endlessRows = game::WuJingScenepathData::Instance().GetDataRow();
    // Endless path rows count from 1, and the hero type cycles with them: row 4 gives 5, row 5
    // gives 1.
    for (int row = 1; row <= endlessRows; ++row) {
        racetest::DriverOptions o;
        o.endless = true;
        o.endlessPathRow = row;
        o.hero = game::IDTool::MakeModelId(row % 5 + 1, 1);
        races.push_back(o);
    }
    ASSERT_GE(races.size(), 30u);
    for (const racetest::DriverOptions& o : races) {
        SCOPED_TRACE(o.endless ? "endless path " + std::to_string(o.endlessPathRow)
                               : "level " + std::to_string(o.level));
        // Captures before the driver is built, so errors logged during set-up fail the race too.
        engine::LogCapture log;
        racetest::RaceDriver driver(o);
        ASSERT_TRUE(driver.Ready());
        const racetest::RaceResult r = driver.Run();
        EXPECT_TRUE(r.decided) << "undecided after " << r.raceSeconds << " s at " << r.distance << " units";
        // An endless run can only end in death. A time-limit level may be won or lost, so it only
        // has to be decided; under the other rules the player must finish.
        if (o.endless) {
            EXPECT_TRUE(r.dead);
        } else if (r.rule != game::GameLevelModel::LimitTime) {
            EXPECT_TRUE(r.finished);
        }
        for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
}

}  // namespace
