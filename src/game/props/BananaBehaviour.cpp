/*
 * Runs a peel from its spawn to the first car it trips: enabling it starts the countdown that
 * spares the owner, and the trigger spins the car, shows the tip and recycles the peel.
 */
#include "game/props/BananaBehaviour.h"

#include "engine/Collider.h"
#include "engine/Time.h"
#include "game/props/PropControl.h"

namespace game {

void BananaBehaviour::OnEnable() {
    // A pooled peel still carries the flag from its last use, so each enable clears it.
    isPlayerCanHit = false;
    StartRoutine("IEOwnerSafe", IEOwnerSafe());
}

engine::Routine BananaBehaviour::IEOwnerSafe() {
    float remaining = kOwnerSafeTime;
    while (remaining > 0.f) {
        co_await engine::NextFrame{};
        if (!Paused()) remaining -= engine::Time::deltaTime;
    }
    isPlayerCanHit = true;
}

void BananaBehaviour::OnTriggerEnter(engine::Collider& other) {
    PropControl* car = RacingCarOf(other);
    if (!car) return;
    propControl = car;
    if (car == selfPropControl && !isPlayerCanHit) return;
    car->SlipHit();
    AttackerTip(PropType::BananaPeel);
    Recycle();
}

}  // namespace game
