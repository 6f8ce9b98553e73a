/*
 * Looks up the car's movement component once, when the object wakes.
 */
#include "game/race/NormalCarControl.h"

#include "game/race/CarMove.h"

namespace game {

void NormalCarControl::Awake() {
    carMove = GetComponent<CarMove>();
}

}  // namespace game
