/*
 * Starts the boost on the car and leaves the pad shown, as the base GetItem is not called.
 */
#include "game/props/SpeedUpProp.h"

#include "game/props/PropControl.h"

namespace game {

void SpeedUpProp::GetItem(PropControl* propCon) {
    if (propCon) propCon->StartSpeedAdd(kBoostSeconds);
}

}  // namespace game
