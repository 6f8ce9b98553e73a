/*
 * Keeps two lists: cars still racing and cars home in finishing order, so a finisher's position in
 * the second is its place. Setup fills the first and must run before Check, which moves cars
 * across by distance covered.
 */
#include "game/race/RankRule.h"

#include <cstddef>

#include "game/race/CarManager.h"
#include "game/race/CarMove.h"
#include "game/race/RaceFlow.h"

namespace game {

void RankRule::Setup(CarManager& race, float pathLen) const {
    race.totalPathLen = pathLen * static_cast<float>(race.circleCount);
    race.rankTempList = race.carMoveList;
    race.rankFinalList.clear();
}

int RankRule::WinningPlaces() const {
    return RaceFlow::Current ? RaceFlow::Current->MinRank() : RaceFlow::kDefaultMinRank;
}

void RankRule::Check(CarManager& race) const {
    for (size_t i = 0; i < race.rankTempList.size();) {
        CarMove* car = race.rankTempList[i];
        if (car->moveLen < race.totalPathLen) {
            ++i;
            continue;
        }
        race.rankFinalList.push_back(car);
        // i stays put because the next car slides into its slot. Cars crossing in the same check
        // are therefore placed in list order.
        race.rankTempList.erase(race.rankTempList.begin() + static_cast<std::ptrdiff_t>(i));
        if (car == race.playerCarMove) {
            const int place = static_cast<int>(race.rankFinalList.size());
            race.CallFinishGame(place <= WinningPlaces());
        }
    }
    if (race.rankTempList.empty()) race.isFinish = true;
}

}  // namespace game
