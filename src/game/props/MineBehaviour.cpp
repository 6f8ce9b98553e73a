/*
 * Flies a shell through two phases in FixedUpdate and then blows it up. Launch sets the phase
 * flags and the top of the climb; each physics step takes x and z from the road and moves y
 * separately by upSpeed. Passing the top switches from climb to fall, and reaching the road's
 * height calls Explode, which deals the hits and recycles the object. While paused, or without a
 * road, the shell hangs where it is.
 */
#include "game/props/MineBehaviour.h"

#include "engine/Collider.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "game/props/PropControl.h"
#include "game/race/CarCameraFollow.h"
#include "game/race/CarMove.h"
#include "game/race/NormalCarControl.h"
#include "game/race/PlayerCarControl.h"
#include "game/track/RoadPathManager.h"

namespace game {

namespace {

// The shell vanishes this far below the top of its climb.
constexpr float kHideBelowTop = 15.f;
// The player's camera shakes for a blast up to this far ahead of the player along the road,
// when the shell is also this near its owner's car.
constexpr float kShakeAhead = 45.f;
constexpr float kShakeNearOwner = 50.f;

}  // namespace

void MineBehaviour::Awake() {
    selfTrans = node();
}

void MineBehaviour::Launch(float pathLen, float offset, CarMove* target) {
    xOffset = offset;
    moveLen = pathLen;
    targetCarMove = target;
    isFlying = true;
    isFlyingUp = true;
    // The climb is measured from the node's current height, so the shell must be placed before
    // Launch. Dropped at y = 2, it turns at 52 and is hidden above 37.
    maxHeight = selfTrans->position().y + kClimb;
    roadHeight = 0.f;
    ShowChildren(true);
}

void MineBehaviour::FixedUpdate() {
    if (!isFlying || Paused()) return;
    const RoadPathManager* road = RoadPathManager::Instance;
    if (!road) return;
    const float dt = engine::Time::fixedDeltaTime;
    if (targetCarMove) moveLen = targetCarMove->moveLen;
    const float y = selfTrans->position().y;
    float newY = y;
    if (isFlyingUp) {
        targetPos = road->GetPointByLen(moveLen, xOffset);
        newY = y + upSpeed * dt;
        if (newY >= maxHeight - kHideBelowTop) ShowChildren(false);
    } else {
        // With a followed car, moveLen was re-read from it above, so the 50 units are added to a
        // fresh value each step instead of piling up.
        moveLen += kLandAhead;
        targetPos = road->GetPointByLen(moveLen, xOffset);
        roadHeight = targetPos.y;
        newY = y - upSpeed * dt;
        if (newY <= maxHeight - kHideBelowTop) ShowChildren(true);
    }
    selfTrans->SetPosition(engine::Vec3(targetPos.x, newY, targetPos.z));
    // Tested before the direction can change, and followed by a return because Explode has already
    // recycled the shell.
    if (!isFlyingUp && newY <= roadHeight) {
        Explode();
        return;
    }
    if (newY >= maxHeight) isFlyingUp = false;
}

void MineBehaviour::Explode() {
    isFlying = false;
    const engine::Vec3 pos = selfTrans->position();
    // The last step can carry the shell below the road, so the effect's height comes from
    // roadHeight rather than from pos.y.
    SceneParticle("FX_baozha02_hg", engine::Vec3(pos.x, roadHeight + 1.5f, pos.z));
    const CarMove* owner = OwnerCar();
    const CarMove* player = PlayerCarControl::Instance ? PlayerCarControl::Instance->carMove : nullptr;
    if (owner && player && CarCameraFollow::Instance) {
        const float ahead = player->moveLen - owner->moveLen;
        const float fromOwner = engine::math::Distance(pos, owner->node()->position());
        // If the player owns the shell, `ahead` is 0 and the distance to the car alone decides.
        if (ahead >= 0.f && ahead < kShakeAhead && fromOwner < kShakeNearOwner)
            CarCameraFollow::Instance->ActiveShake(0.5f, 1.f);
    }
    for (engine::Collider* c : CarsInBlast(pos, effectRadius)) {
        if (PropControl* car = RacingCarOf(*c)) {
            // The owner's own car is not spared.
            propControl = car;
            car->MineHit();
            AttackerTip(PropType::Mine);
        } else if (NormalCarControl* traffic = TrafficCarOf(*c)) {
            normalCar = traffic;
            BlowUpTraffic(*traffic);
        }
    }
    if (OwnerIsPlayer()) PlaySound(AudioManger::SoundName::MissileExplode);
    Recycle();
}

void MineBehaviour::ShowChildren(bool show) {
    for (int i = 0; i < selfTrans->childCount(); ++i) selfTrans->GetChild(i)->SetActive(show);
}

}  // namespace game
