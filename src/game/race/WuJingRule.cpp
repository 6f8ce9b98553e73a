/*
 * Runs an open-ended race against a deadline. Setup sets the first goal and time limit; Check then
 * pushes both forward whenever the player reaches the goal, or ends the run once time is up. The
 * goal is tested first, so reaching it late still counts.
 */
#include "game/race/WuJingRule.h"

#include <algorithm>

#include "game/data/WuJingScenepathData.h"
#include "game/race/CarManager.h"
#include "game/race/CarMove.h"
#include "game/track/RoadPathManager.h"

namespace game {

void WuJingRule::Setup(CarManager& race, float pathLen) const {
    const RoadPathManager* road = RoadPathManager::Instance;
    const int row = road ? road->wujinPathId : 1;
    race.totalUseTime = WuJingScenepathData::Instance().GetInitTime(row);
    race.totalPathLen = pathLen;
}

void WuJingRule::Check(CarManager& race) const {
    if (race.playerCarMove->moveLen >= race.totalPathLen) {
        const RoadPathManager* road = RoadPathManager::Instance;
        race.totalPathLen += road ? road->pathLen : 0.f;
        const WuJingScenepathData& paths = WuJingScenepathData::Instance();
        const int row = road ? road->wujinPathId : 1;
        // With 30 s at first, 2 s less per lap and a minimum of 10 s, a count of 3 gives 24 s,
        // while a count of 12 gives 10 s instead of 6 s.
        const float allowance = std::max(
            paths.GetInitTime(row) - paths.GetReduceTime(row) * static_cast<float>(race.wujinCircleCount),
            paths.GetMinTime(row));
        race.wujinCircleCount += 1;
        // Counted from the present time, so unused seconds are not carried over.
        race.totalUseTime = race.playerUseTime + allowance;
    } else if (race.playerUseTime > race.totalUseTime) {
        race.isFinish = true;
        race.CallDead();
    }
}

float WuJingRule::PathPercent(const CarManager& race, const CarMove& player) const {
    const float pathLen = RoadPathManager::Instance ? RoadPathManager::Instance->pathLen : 0.f;
    const float lapStart = pathLen * static_cast<float>(player.circleCount - 1);
    const float lapLen = race.totalPathLen - lapStart;
    return lapLen != 0.f ? (player.moveLen - lapStart) / lapLen : 0.f;
}

}  // namespace game
