/*
 * Steers a computer-driven car between lanes from two triggers: a periodic look ahead in the
 * physics step and a timed routine started by Init. Both end in ChangeOffsetRand, which probes the
 * sides and hands CarMove a new offset. Both also hold back while CarMove reports a lane change in
 * progress, so one change is not replaced by another halfway.
 */
#include "game/race/OpponenetCarControl.h"

#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "game/race/CarMove.h"
#include "game/race/CarParticleControl.h"
#include "game/race/CarPropState.h"
#include "game/race/RaceClock.h"

namespace game {

namespace {

// Steps between two looks ahead (the look happens when the count exceeds this).
constexpr int kForwardCheckSteps = 3;
constexpr float kForwardRayLength = 10.f;
constexpr float kForwardRaySide = 0.7f;
constexpr float kSideRayLength = 5.f;
// The first random lane change waits this long, then 3–6 s between changes (race time).
constexpr float kFirstLaneChangeDelay = 6.f;
constexpr float kLaneChangeMin = 3.f;
constexpr float kLaneChangeMax = 6.f;

}  // namespace

void OpponenetCarControl::Init() {
    selfTrans = node();
    carMove = GetComponent<CarMove>();
    propCon = GetComponent<CarPropState>();
    carParticleCon = GetComponent<CarParticleControl>();
    if (propCon) propCon->Init();
    if (carParticleCon) carParticleCon->Init();
    StartRoutine("IEChangeOffsetRand", IEChangeOffsetRand());
    if (carMove) carMove->StartRun();
}

void OpponenetCarControl::FixedUpdate() {
    // Behind the pause box the driver makes no moves.
    if (RaceClock::Paused()) return;
    // The count goes up before the test: steps 1, 2 and 3 return and step 4 looks. Paused steps
    // have already returned above, so they do not count.
    if (++checkForwarCount <= kForwardCheckSteps) return;
    checkForwarCount = 0;
    if (!carMove || !selfTrans || carMove->isChangeXOffset) return;
    const int mask = engine::Layers::GetMask({"ItemCar"});
    const engine::Vec3 origin = selfTrans->position() + rayCheckUpOffset;
    const engine::Vec3 side = selfTrans->right() * kForwardRaySide;
    const engine::Vec3 forward = selfTrans->forward();
    // Two parallel rays, 0.7 units to either side of the centre, so a car that overlaps only one
    // side of the path is still noticed.
    if (engine::Physics::Raycast(origin - side, forward, kForwardRayLength, mask) ||
        engine::Physics::Raycast(origin + side, forward, kForwardRayLength, mask)) {
        ChangeOffsetRand();
    }
}

void OpponenetCarControl::ChangeOffsetRand() {
    if (!carMove || !selfTrans) return;
    const engine::Vec3 origin = selfTrans->position() + rayCheckUpOffset;
    const engine::Vec3 right = selfTrans->right();
    // Unlike the look ahead, the side rays pass no layer mask, so they are not limited to ItemCar.
    const bool rightBlocked = engine::Physics::Raycast(origin, right, kSideRayLength);
    const bool leftBlocked = engine::Physics::Raycast(origin, -right, kSideRayLength);
    const int n = engine::Random::Range(2, 5);
    // Stays 0 when both sides are blocked, and the car then keeps its lane.
    int delta = 0;
    if (!leftBlocked && !rightBlocked) {
        delta = engine::Random::Value() > 0.5f ? n : -n;
    } else if (leftBlocked && !rightBlocked) {
        delta = -n;
    } else if (rightBlocked && !leftBlocked) {
        delta = n;
    }
    if (isDebug) {
        engine::Log::Info("checkOffsetRand " + std::string(leftBlocked ? "True" : "False") + " " +
                          (rightBlocked ? "True" : "False"));
    }
    if (delta != 0) carMove->ChangeOffsetTo(carMove->xOffset + static_cast<float>(delta), false);
}

engine::Routine OpponenetCarControl::IEChangeOffsetRand() {
    // This wait comes on top of the first one in the loop, so the first random change falls 9 to
    // 12 seconds of race time after the start.
    co_await RaceClock::Wait(kFirstLaneChangeDelay);
    while (true) {
        co_await RaceClock::Wait(engine::Random::Range(kLaneChangeMin, kLaneChangeMax));
        // A turn that falls during a lane change is dropped, not postponed; the next chance comes
        // after another full wait.
        if (carMove && !carMove->isChangeXOffset) ChangeOffsetRand();
    }
}

}  // namespace game
