/*
 * Counts down unpaused time and then recycles the object, or recycles it early when OnDisable
 * finds that LeftWithCarrier holds; contacts go to CarriedContact with MushroomHit.
 */
#include "game/props/MushroomBehaviour.h"

#include "engine/Collider.h"
#include "engine/Time.h"
#include "game/props/PropControl.h"
#include "game/race/NormalCarControl.h"

namespace game {

void MushroomBehaviour::Launch(float skillTime) {
    waitTime = skillTime;
    StartRoutine("IERecycle", IERecycle());
}

engine::Routine MushroomBehaviour::IERecycle() {
    // A waitTime of zero or less skips the loop, so no frame is waited before recycling.
    while (waitTime > 0.f) {
        co_await engine::NextFrame{};
        if (!Paused()) waitTime -= engine::Time::deltaTime;
    }
    Recycle();
}

void MushroomBehaviour::OnDisable() {
    if (!LeftWithCarrier()) return;
    Recycle();
}

void MushroomBehaviour::OnTriggerEnter(engine::Collider& other) {
    if (NormalCarControl* traffic = CarriedContact(other, &PropControl::MushroomHit, PropType::Mushroom))
        normalCar = traffic;
}

}  // namespace game
