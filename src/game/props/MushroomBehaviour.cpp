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
    if (PropControl* car = RacingCarOf(other)) {
        if (car == selfPropControl) return;
        propControl = car;
        car->MushroomHit();
        AttackerTip(PropType::Mushroom);
        return;
    }
    if (NormalCarControl* traffic = TrafficCarOf(other)) {
        normalCar = traffic;
        if (OwnerIsPlayer()) PlaySound(AudioManger::SoundName::CarCrashFly);
        BlowUpTraffic(*traffic);
    }
}

}  // namespace game
