/*
 * Runs a knockout on a moving deadline. Setup copies the car list and sets the first deadline;
 * each Check past it moves the deadline on by one slice and removes the car that has covered the
 * least distance, until the player goes out or is alone.
 */
#include "game/race/WeedoutRule.h"

#include <cstddef>

#include "engine/Node.h"
#include "game/race/CarManager.h"
#include "game/race/CarMove.h"
#include "game/race/RaceLabels.h"

namespace game {

void WeedoutRule::Setup(CarManager& race, float /*pathLen*/) const {
    race.weedoutTime = race.LevelUseTime();
    race.totalUseTime = race.weedoutTime;
    race.weedoutCircleCount = 1.f;
    race.weedoutCarList = race.carMoveList;
}

void WeedoutRule::Check(CarManager& race) const {
    if (race.playerUseTime < race.totalUseTime) return;
    race.totalUseTime += race.weedoutTime;
    race.weedoutCircleCount += 1.f;
    std::vector<CarMove*>& cars = race.weedoutCarList;
    if (cars.empty()) return;
    size_t last = 0;
    // The strict comparison means that on a tie the car earlier in the list goes out.
    for (size_t i = 1; i < cars.size(); ++i)
        if (cars[i]->moveLen < cars[last]->moveLen) last = i;
    CarMove* car = cars[last];
    if (car == race.playerCarMove) {
        // The player is still in the list here, so a size of 3 means finishing third, which counts
        // as a win.
        race.CallFinishGame(cars.size() <= 3);
        race.isFinish = true;
        return;
    }
    car->node()->SetActive(false);
    if (RaceLabels* labels = RaceLabels::Current) labels->ShowWeedOut(car->carId);
    cars.erase(cars.begin() + static_cast<std::ptrdiff_t>(last));
    if (cars.size() <= 1) {
        race.CallFinishGame(true);
        race.isFinish = true;
    }
}

void WeedoutRule::OnPlayerLap(const CarManager& /*race*/, int lap) const {
    // The road goes round for as long as the slices last: every lap is announced, none is the last.
    if (RaceLabels* labels = RaceLabels::Current) labels->ShowCircleCount(lap);
}

}  // namespace game
