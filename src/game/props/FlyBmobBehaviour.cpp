/*
 * Moves one air-strike bomb along a straight line by race time flown, then strikes the cars around
 * the landing point. Launch resets the flight state, FixedUpdate advances it, and Explore ends it
 * and gives the bomb back through Recycle, so each flight needs its own Launch.
 */
#include "game/props/FlyBmobBehaviour.h"

#include "engine/Collider.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "game/props/PropControl.h"
#include "game/race/CarMove.h"
#include "game/race/NormalCarControl.h"

namespace game {

void FlyBmobBehaviour::Launch(const engine::Vec3& start, const engine::Vec3& end) {
    startPos = start;
    endPos = end;
    flyTime = 1.f;
    startTime = engine::Time::time;
    flownTime = 0.f;
    isFlying = true;
    node()->SetPosition(startPos);
    // Coinciding points give no direction to face, so the turn is left out.
    if (engine::math::Distance(startPos, endPos) > 1e-4f) node()->LookAt(endPos);
}

void FlyBmobBehaviour::FixedUpdate() {
    if (!isFlying || Paused()) return;
    flownTime += engine::Time::fixedDeltaTime;
    // With a flight time of 1, half a second flown gives 0.5, the midpoint. A flight time of zero
    // counts as arrived, which avoids a division by zero.
    const float t = flyTime > 0.f ? flownTime / flyTime : 1.f;
    const engine::Vec3 pos = engine::math::Lerp(startPos, endPos, t);
    node()->SetPosition(pos);
    if (engine::math::Distance(pos, endPos) > 1e-4f) node()->LookAt(endPos);
    if (t >= 1.f) Explore();
}

void FlyBmobBehaviour::Explore() {
    isFlying = false;
    const engine::Vec3 pos = node()->position();
    SceneParticle("FX_baozha02_hg", pos + engine::kUp * 0.3f);
    PlaySound(AudioManger::SoundName::MissileExplode);
    for (engine::Collider* c : CarsInBlast(pos, effectRadius)) {
        if (PropControl* car = RacingCarOf(*c)) {
            if (car == selfPropControl || !car->carMove || !car->carMove->isRunning) continue;
            propControl = car;
            car->FlyBombHit();
        } else if (NormalCarControl* traffic = TrafficCarOf(*c)) {
            if (!traffic->carMove || !traffic->carMove->isRunning) continue;
            normalCar = traffic;
            BlowUpTraffic(*traffic);
        }
    }
    Recycle();
}

}  // namespace game
