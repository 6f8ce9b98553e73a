/*
 * Sets a time trial's limits from the level, then decides win or loss on each check.
 */
#include "game/race/LimitTimeRule.h"

#include "game/race/CarManager.h"
#include "game/race/CarMove.h"

namespace game {

void LimitTimeRule::Setup(CarManager& race, float pathLen) const {
    race.totalUseTime = race.LevelUseTime();
    race.totalPathLen = pathLen * static_cast<float>(race.circleCount);
}

void LimitTimeRule::Check(CarManager& race) const {
    // The distance is tested before the clock, so crossing the line in the step the time runs out
    // still wins.
    if (race.playerCarMove->moveLen >= race.totalPathLen) {
        race.isFinish = true;
        race.CallFinishGame(true);
    } else if (race.playerUseTime > race.totalUseTime) {
        race.isFinish = true;
        race.CallDead();
    }
}

}  // namespace game
