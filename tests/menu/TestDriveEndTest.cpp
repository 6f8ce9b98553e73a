// The score screen's part in the test drive: a win clears the level's fail count.
#include <gtest/gtest.h>

#include "game/flow/GameEndingScoreControllor.h"
#include "hud/HudRace.h"

namespace {

using game::PlayerData;
using game::UISceneModuleType;

void EndRace(hudtest::HudRace& race, bool won) {
    game::GameData& d = race.data();
    d.StarCount = won ? 1 : 0;
    d.IsWin = won;
    d.SetIsPause(true);
    race.manager().finalRank = won ? 1 : 5;
    race.boxes->ShowModule(UISceneModuleType::GameEndingScore);
    race.Step();
}

TEST(TestDriveEnd, AWinClearsTheLevelsFailCount) {
    hudtest::HudRace race(5, 5);
    PlayerData& p = race.profile();
    p.SetEachLevelFailCount(3);
    ASSERT_EQ(p.GetEachLevelFailCount(), 3);
    EndRace(race, true);
    EXPECT_EQ(p.GetEachLevelFailCount(), 0);
}

}  // namespace
