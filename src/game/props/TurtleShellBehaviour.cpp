/*
 * Launch places the shell on the road and sets isFlying, which the physics step and the trigger
 * handler both test before doing anything. FixedUpdate then moves it along the road until a hit
 * clears the flag and recycles the shell.
 */
#include "game/props/TurtleShellBehaviour.h"

#include "engine/Collider.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "game/props/PropControl.h"
#include "game/props/PropTips.h"
#include "game/race/CarMove.h"
#include "game/race/NormalCarControl.h"
#include "game/track/RoadPathManager.h"

namespace game {

namespace {

// Share of the gap to the road's direction turned per second.
constexpr float kTurnRate = 10.f;
// Seconds of one half turn of the spinning shell.
constexpr float kSpinTime = 0.5f;

}  // namespace

void TurtleShellBehaviour::Awake() {
    selfTrans = node();
}

PropType TurtleShellBehaviour::TipType() const {
    return shellType == ShellType::Red ? PropType::RedTurtleShell : PropType::GreenTurtleShell;
}

void TurtleShellBehaviour::Launch(float pathLen, float offset, float topSpeed) {
    startLen = moveLen = pathLen;
    xOffset = offset;
    // A topSpeed of 5 is raised to 40, while 55 stays 55.
    maxSpeed = topSpeed > kMinTopSpeed ? topSpeed : kMinTopSpeed;
    const CarMove* owner = OwnerCar();
    // The shell leaves at its owner's current speed, or at 1 when there is no owner car.
    speed = owner ? owner->speed : 1.f;
    if (const RoadPathManager* road = RoadPathManager::Instance) {
        const engine::Vec3 pos = road->GetPointByLen(pathLen, offset);
        // A second point one unit further on, at the same offset, gives the direction the shell
        // faces.
        const engine::Vec3 ahead = road->GetPointByLen(pathLen + 1.f, offset);
        selfTrans->SetPositionAndRotation(pos, engine::math::LookRotation(ahead - pos));
    }
    isFlying = true;
    if (shellTrans) {
        // The spin loops without end, so one left from an earlier flight has to go before the new
        // one starts.
        engine::Tweens::KillTweensOf(shellTrans);
        shellTrans->SetLocalRotation(engine::math::Identity());
        engine::Tweens::RotateLocal(shellTrans, engine::Vec3(0.f, 180.f, 0.f), kSpinTime)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
    }
}

void TurtleShellBehaviour::FixedUpdate() {
    // A paused race holds the shell where it is.
    if (!isFlying || Paused()) return;
    const RoadPathManager* road = RoadPathManager::Instance;
    if (!road) return;
    const float dt = engine::Time::fixedDeltaTime;
    FlyDownRoad(*this, *road, kTurnRate, dt);
}

void TurtleShellBehaviour::OnTriggerEnter(engine::Collider& other) {
    // A shell that has hit something ignores further contacts, so one shell strikes one car.
    if (!isFlying) return;
    if (PropControl* car = RacingCarOf(other)) {
        // The car that fired the shell does not set it off, and the flight goes on.
        if (car == selfPropControl) return;
        propControl = car;
        SceneParticle("explosion", selfTrans->position() + engine::kUp * 3.f);
        car->TurtleShellHit();
        isFlying = false;
        Recycle();
        if (car->isPlayer && PropTips::Instance) PropTips::Instance->ShowBeHit(TipType());
        AttackerTip(TipType());
        return;
    }
    if (NormalCarControl* traffic = TrafficCarOf(other)) {
        normalCar = traffic;
        SceneParticle("explosion", selfTrans->position() + engine::kUp * 3.f);
        BlowUpTraffic(*traffic);
        isFlying = false;
        Recycle();
    }
}

}  // namespace game
