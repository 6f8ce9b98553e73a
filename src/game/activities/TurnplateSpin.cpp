#include "game/activities/TurnplateSpin.h"

#include <algorithm>
#include <cmath>

namespace game {

float TurnplateSpin::Wrap(float degrees) {
    float z = std::fmod(degrees, 360.f);
    if (z < 0.f) z += 360.f;
    return z >= 360.f ? 0.f : z;
}

bool TurnplateSpin::Near(float z, float target, float window) {
    return std::abs(z - target) < window;
}

bool TurnplateSpin::Passes(float from, float delta, float target, float window) {
    if (Near(Wrap(from), target, window) || Near(Wrap(from + delta), target, window)) return true;
    if (delta <= 0.f) return false;
    // The window's stretch of the circle, as the wheel reads angles (never below 0).
    const float lo = std::max(target - window, 0.f);
    const float hi = std::min(target + window, 360.f);
    const float start = Wrap(from);
    const float end = start + delta;
    for (float base = 0.f; base <= end; base += 360.f)
        if (base + hi > start && base + lo < end) return true;
    return false;
}

void TurnplateSpin::SpeedUp() {
    phase_ = Phase::Turning;
    target_.reset();
    elapsed_ = 0.f;
    bSlowingDown = false;
    flashSpeedUp = true;
    fRotateSpeed = fMinRotateSpeed;
    lastFrom_ = angle;
    lastDelta_ = 0.f;
}

void TurnplateSpin::SetTarget(int sector) {
    target_ = std::clamp(sector, 0, 7);
}

void TurnplateSpin::SlowDown() {
    flashSpeedUp = false;
    bSlowingDown = true;
    slowFrom_ = fRotateSpeed;
    // Fit the slow-down so that it ends kCreepLead short of the sector after whole turns, the
    // number of turns chosen to keep its length nearest SlowDownTime.
    const float target = perAwardAngle * static_cast<float>(*target_);
    const float average = (slowFrom_ + fMinRotateSpeed) * 0.5f;
    const float toStop = Wrap(target - kCreepLead - angle);
    const float wanted = average * SlowDownTime;
    const float turns = std::max(std::round((wanted - toStop) / 360.f), 0.f);
    const float distance = std::max(toStop + turns * 360.f, 1.f);
    slowTime_ = distance / average;
    slowSpent_ = 0.f;
}

void TurnplateSpin::Rotate(float degrees) {
    lastFrom_ = angle;
    lastDelta_ = degrees;
    angle = Wrap(angle + degrees);
}

bool TurnplateSpin::Step(float dt) {
    if (phase_ == Phase::Idle) return false;
    dt = std::max(dt, 0.f);
    elapsed_ += dt;
    const float target = target_ ? perAwardAngle * static_cast<float>(*target_) : 0.f;

    if (phase_ == Phase::Resting) {
        restLeft_ -= dt;
        if (restLeft_ > 0.f) return false;
        phase_ = Phase::Idle;
        return true;
    }
    if (phase_ == Phase::Snapping) {
        // Turned onto the sector by the shorter way at the creeping speed.
        float diff = Wrap(target - angle);
        if (diff > 180.f) diff -= 360.f;
        const float move = std::max(fRotateSpeed, fMinRotateSpeed) * dt;
        if (std::abs(diff) <= move) {
            angle = target;
            phase_ = Phase::Resting;
            restLeft_ = kRestTime;
        } else {
            angle = Wrap(angle + std::copysign(move, diff));
        }
        return false;
    }

    // Turning: the last frame's travel counts, so a long frame cannot jump over the sector.
    if (target_ && !bSlowingDown && elapsed_ > fWaitTime &&
        Passes(lastFrom_, lastDelta_, target, kSlowDownWindow))
        SlowDown();
    if (bSlowingDown && fRotateSpeed < kSnapSpeed && Passes(lastFrom_, lastDelta_, target, kSnapWindow)) {
        phase_ = Phase::Snapping;
        return false;
    }
    if (bSlowingDown) {
        // Linear fall of the speed, then the creeping speed; the distance is integrated exactly.
        const float a = (fMinRotateSpeed - slowFrom_) / slowTime_;
        const auto travelled = [&](float s) { return slowFrom_ * s + 0.5f * a * s * s; };
        const float p = slowSpent_;
        const float q = slowSpent_ + dt;
        slowSpent_ = q;
        const float p1 = std::min(p, slowTime_);
        const float q1 = std::min(q, slowTime_);
        float degrees = travelled(q1) - travelled(p1) +
                        fMinRotateSpeed * (std::max(q, slowTime_) - std::max(p, slowTime_));
        degrees = std::max(degrees, 0.f);
        fRotateSpeed = slowFrom_ + a * q1;
        Rotate(degrees);
    } else {
        // Quadratic ease-in from the least to the full speed over fWaitTime.
        const float t = std::min(elapsed_ / fWaitTime, 1.f);
        Rotate(fRotateSpeed * dt);
        fRotateSpeed = fMinRotateSpeed + (fMaxRotateSpeed - fMinRotateSpeed) * t * t;
    }
    return false;
}

}  // namespace game
