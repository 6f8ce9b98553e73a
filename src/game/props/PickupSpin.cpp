/*
 * Poses a pickup's node from a turn angle and a bob phase, laid over the rest pose stored in
 * Awake. OnEnable takes both from the game clock and Update advances them.
 */
#include "game/props/PickupSpin.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/Time.h"
#include "game/race/GameData.h"

namespace game {

void PickupSpin::Awake() {
    rest_ = node()->localPosition();
    restRotation_ = node()->localRotation();
}

void PickupSpin::OnEnable() {
    // Start from the shared clock: a line of coins turns in step, however they were spawned.
    const float now = engine::Time::time;
    // At 180 degrees per second and a clock of 3 s, 540 degrees wraps to 180.
    angle_ = std::fmod(now * degreesPerSecond, 360.f);
    // The remainder keeps the sign of a negative turn rate, so it is lifted into [0, 360).
    if (angle_ < 0.f) angle_ += 360.f;
    bobTime_ = bobSeconds > 0.f ? std::fmod(now, bobSeconds) : 0.f;
    Apply();
}

void PickupSpin::Update() {
    if (GameData::Instance && GameData::Instance->IsPause()) return;
    const float dt = engine::Time::deltaTime;
    angle_ = std::fmod(angle_ + degreesPerSecond * dt, 360.f);
    if (angle_ < 0.f) angle_ += 360.f;
    if (bobSeconds > 0.f) bobTime_ = std::fmod(bobTime_ + dt, bobSeconds);
    Apply();
}

void PickupSpin::Apply() {
    float lift = 0.f;
    if (bobHeight != 0.f && bobSeconds > 0.f)
        lift = bobHeight * std::sin(bobTime_ / bobSeconds * 2.f * glm::pi<float>());
    // Built from the rest pose each time, so no error piles up over the frames.
    node()->SetLocalPositionAndRotation(rest_ + engine::kUp * lift,
                                        engine::math::AngleAxis(angle_, engine::kUp) * restRotation_);
}

}  // namespace game
