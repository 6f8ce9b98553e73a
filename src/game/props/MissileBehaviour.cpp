/*
 * Flies a missile in one of two ways, chosen anew each physics step: straight at a live target
 * that is close, or down the road while sliding sideways towards a lane. Launch sets the start,
 * the target and the speed; contact with a fitting car leads to Explode, which strikes the cars in
 * reach and recycles the missile. The isFlying flag gates both movement and contact.
 */
#include "game/props/MissileBehaviour.h"

#include "engine/Collider.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "game/props/PropControl.h"
#include "game/race/CarMove.h"
#include "game/race/NormalCarControl.h"
#include "game/track/RoadPathManager.h"

namespace game {

namespace {

// Share of the remaining gap closed per second: homing, lane change towards a target, lane
// change of an untargeted missile, and the turn into the road's direction.
constexpr float kHomingRate = 40.f;
// These rates are multiplied by the step length: at a step of 0.02 s, a rate of 10 closes a fifth
// of the remaining gap.
constexpr float kTargetLaneRate = 10.f;
constexpr float kFreeLaneRate = 8.f;
constexpr float kTurnRate = 10.f;

}  // namespace

void MissileBehaviour::Awake() {
    selfTrans = node();
}

void MissileBehaviour::Launch(float pathLen, float offset, CarMove* target, float laneOffset) {
    startLen = moveLen = pathLen;
    xOffset = offset;
    mOffset = laneOffset;
    targetCarMove = target;
    targetDistance = -1.f;
    const CarMove* owner = OwnerCar();
    // The missile starts at its owner's speed, or at 1 when there is no owner car.
    speed = owner ? owner->speed : 1.f;
    if (const RoadPathManager* road = RoadPathManager::Instance) {
        const engine::Vec3 pos = road->GetPointByLen(pathLen, offset);
        // A point one unit further down the same lane gives the direction to face at the start.
        const engine::Vec3 ahead = road->GetPointByLen(pathLen + 1.f, offset);
        selfTrans->SetPositionAndRotation(pos, engine::math::LookRotation(ahead - pos));
    }
    isFlying = true;
}

// Asked again each step, so a target that leaves the road in mid-flight turns the missile into a
// free one for steering.
CarMove* MissileBehaviour::LiveTarget() const {
    // A target taken off the road (eliminated) can no longer be met; the missile flies on free.
    if (!targetCarMove || !targetCarMove->node() || !targetCarMove->node()->activeInHierarchy())
        return nullptr;
    return targetCarMove;
}

void MissileBehaviour::FixedUpdate() {
    if (!isFlying || Paused()) return;
    const float dt = engine::Time::fixedDeltaTime;
    CarMove* target = LiveTarget();
    const engine::Vec3 pos = selfTrans->position();
    targetDistance = target ? engine::math::Distance(pos, target->node()->position()) : -1.f;
    // The lower bound keeps out the −1 that stands for no target.
    if (targetDistance > 0.f && targetDistance < kHomingDistance) {
        selfTrans->SetPosition(engine::math::Lerp(pos, target->node()->position(), kHomingRate * dt));
        return;
    }
    const RoadPathManager* road = RoadPathManager::Instance;
    if (!road) return;
    if (target) {
        // The target's offset is read each step, so the missile follows its lane changes.
        xOffset = engine::math::Lerp(xOffset, target->xOffset, kTargetLaneRate * dt);
    } else {
        xOffset = engine::math::Lerp(xOffset, mOffset, kFreeLaneRate * dt);
    }
    FlyDownRoad(*this, *road, kTurnRate, dt);
}

void MissileBehaviour::OnTriggerEnter(engine::Collider& other) {
    if (!isFlying) return;
    if (PropControl* car = RacingCarOf(other)) {
        // A targeted missile meets only its target; other cars, and the owner, are passed.
        if (car == selfPropControl || !targetCarMove || car->carMove != targetCarMove) return;
        propControl = car;
        Explode();
        return;
    }
    if (NormalCarControl* traffic = TrafficCarOf(other)) {
        // Checks the pointer given at launch, not LiveTarget, so a missile fired at a car passes
        // traffic even after that car is gone.
        if (targetCarMove) return;
        normalCar = traffic;
        Explode();
    }
}

void MissileBehaviour::Explode() {
    // Cleared first, so a further contact is turned away by OnTriggerEnter and cannot set off a
    // second blast.
    isFlying = false;
    const engine::Vec3 pos = selfTrans->position();
    SceneParticle("FX_daodan02_hg", pos + engine::kUp * 0.3f);
    for (engine::Collider* c : CarsInBlast(pos, effectRadius)) {
        if (PropControl* car = RacingCarOf(*c)) {
            // The blast reaches wider than the contact rule: racing cars near the target are hit
            // too, and only the owner is spared.
            if (car == selfPropControl) continue;
            car->MissileHit();
            AttackerTip(PropType::Missile);
        } else if (NormalCarControl* traffic = TrafficCarOf(*c)) {
            BlowUpTraffic(*traffic);
        }
    }
    if (OwnerIsPlayer()) PlaySound(AudioManger::SoundName::MissileExplode);
    Recycle();
}

}  // namespace game
