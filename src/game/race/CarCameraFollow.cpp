#include "game/race/CarCameraFollow.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "game/race/CarManager.h"
#include "game/race/CarMove.h"
#include "game/race/CarPropState.h"
#include "game/race/PlayerCarControl.h"
#include "game/race/RaceCountdown.h"

namespace game {

namespace math = engine::math;
using engine::Vec3;

namespace {

// The camera's tuning (degrees, road units, seconds).

// The opening sweep starts square to the car: a quarter turn back from its heading when that is
// within this many degrees of the x axis, a quarter turn on otherwise; the start is cut to whole
// tens of degrees.
constexpr float kAxisTolerance = 80.f;
constexpr float kQuarterTurn = 90.f;
constexpr float kHalfTurn = 180.f;
constexpr float kSweepSnap = 10.f;
// The sweep works with 3.14 for pi, as its framing was tuned with.
constexpr float kSweepPi = 3.14f;
// The sweep's yaw is this angle less its bearing.
constexpr float kSweepYaw = 270.f;
// How fast the camera catches up: slower while speeding up (the car pulls away), and the seconds
// the change takes either way.
constexpr float kSpeedUpFollow = 10.f;
constexpr float kNormalFollow = 20.f;
constexpr float kSpeedUpFollowTime = 0.2f;
constexpr float kNormalFollowTime = 1.f;
// Framing of the robot form and the framing after the change back: pitch, distance behind,
// height, and the seconds the change takes.
constexpr float kRobotAngle = 15.f;
constexpr float kCarAngle = 10.f;
constexpr float kRobotDistance = -15.1f;
constexpr float kCarDistance = -12.1f;
constexpr float kRobotHeight = 10.55f;
constexpr float kCarHeight = 6.55f;
constexpr float kReframeTime = 0.3f;

// Heading of a direction in degrees (0 along +z, 90 along +x).
float Heading(const Vec3& v) {
    return std::atan2(v.x, v.z) * math::kRad2Deg;
}

// A tween of one of the camera's numbers, tied to the camera's node and named for killing.
void TweenField(engine::Node* owner, float* field, float to, float seconds, const char* id) {
    // Killing the tween with the same id first keeps two tweens from writing one field. A change
    // back may thus begin midway and starts from the value reached so far.
    engine::Tweens::Kill(id);
    engine::Tweens::To([field]() { return *field; }, [field](float v) { *field = v; }, to, seconds)
        .SetId(id)
        .SetLink(owner);
}

}  // namespace

void CarCameraFollow::Awake() {
    Instance = this;
}

void CarCameraFollow::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

bool CarCameraFollow::FindTarget() {
    if (target && carMove) return true;
    CarMove* car = nullptr;
    if (PlayerCarControl::Instance && PlayerCarControl::Instance->carMove)
        car = PlayerCarControl::Instance->carMove;
    else if (CarManager::Instance)
        car = CarManager::Instance->playerCarMove;
    if (!car) return false;
    carMove = car;
    target = car->node();
    propCon = car->GetComponent<CarPropState>();
    return true;
}

void CarCameraFollow::FixedUpdate() {
    if (isStartAnim) {
        StartAnimStep();
        return;
    }
    if (isEndAnim || !isStartRun || !FindTarget()) return;
    // A car flipping, spinning or stunned is not chased: the camera holds still.
    if (carMove->isCarExplode || carMove->isSliping || carMove->isLighting) return;
    // A zero direction has no heading to follow, so the camera is set behind the car's own forward
    // instead.
    if (carMove->curCenterMoveDir == Vec3(0.f)) {
        SetupStartPos();
        return;
    }
    Follow(carMove->curCenterMoveDir, false);
}

void CarCameraFollow::Follow(const Vec3& along, bool immediate) {
    // The direction is normalised before its y is dropped, so the horizontal offset shrinks on a
    // slope: (0, 0.6, 0.8) with distance -10 places the camera 8 units behind.
    targetVec = math::Normalized(along);
    targetVec.y = 0.f;
    targetPos = target->position() + targetVec * distance;
    targetPos.y += height;
    rotateCamera = Vec3(angle, Heading(along), 0.f);
    const engine::Quat to = math::Euler(rotateCamera);
    if (immediate) {
        node()->SetPositionAndRotation(targetPos, to);
        return;
    }
    const float dt = engine::Time::smoothDeltaTime;
    // With dt 0.02, a followSpeed of 20 closes 0.4 of the gap per step and 10 closes 0.2, which is
    // the lag SetSpeedUp brings about.
    Vec3 pos = math::Lerp(node()->position(), targetPos, followSpeed * dt);
    // The sideways jolt becomes part of the node's position, so the next step eases back from the
    // shaken place.
    if (shakeFlag) pos += node()->right() * engine::Random::Range(-shakeValue, shakeValue);
    node()->SetPositionAndRotation(pos, math::Slerp(node()->rotation(), to, math::Clamp01(kRotateRate * dt)));
}

void CarCameraFollow::SetupStartPos() {
    if (!FindTarget()) return;
    Vec3 forward = target->forward();
    forward.y = 0.f;
    if (forward == Vec3(0.f)) forward = engine::kForward;
    Follow(forward, true);
}

void CarCameraFollow::ShowStartAnim() {
    if (!FindTarget()) {
        // Without a car there is nothing to sweep round; the countdown still has to come.
        engine::Log::Warning("CarCameraFollow: no player car for the opening sweep");
        isStartRun = true;
        ShowGameSkill();
        return;
    }
    r = std::fabs(distance);
    center = target->position() + Vec3(0.f, height, 0.f);
    const float y = target->eulerAngles().y;
    float bearing = std::fabs(std::fmod(y, kHalfTurn) - kQuarterTurn) < kAxisTolerance ? y - kQuarterTurn
                                                                                       : y + kQuarterTurn;
    bearing = std::trunc(bearing / kSweepSnap) * kSweepSnap;
    startAngle = bearing;
    curAngle = startAngle;
    turnAngle = 0.f;
    sHeight = kStartHeight;
    sAngle = kStartPitch;
    xHeight = kStartHeight - center.y;
    xAngle = kStartPitch - angle;
    cHeight = sHeight;
    cAngle = sAngle;
    percent = 0.f;
    const float rad = curAngle * kSweepPi / kHalfTurn;
    node()->SetPositionAndRotation(Vec3(center.x + r * std::cos(rad), sHeight, center.z + r * std::sin(rad)),
                                   math::Euler(Vec3(sAngle, kSweepYaw - curAngle, 0.f)));
    StartRoutine("IEStartAnim", IEStartAnim());
}

engine::Routine CarCameraFollow::IEStartAnim() {
    co_await engine::WaitSeconds{kStartAnimDelay};
    isStartAnim = true;
}

void CarCameraFollow::StartAnimStep() {
    turnAngle = std::min(turnAngle + engine::Time::deltaTime * kTurnRate, kTurnTotal);
    percent = std::min(turnAngle / kTurnTotal, 1.f);
    curAngle = startAngle + turnAngle;
    cHeight = sHeight - xHeight * percent;
    cAngle = sAngle - xAngle * percent;
    const float rad = curAngle * kSweepPi / kHalfTurn;
    node()->SetPositionAndRotation(Vec3(center.x + r * std::cos(rad), cHeight, center.z + r * std::sin(rad)),
                                   math::Euler(Vec3(cAngle, kSweepYaw - curAngle, 0.f)));
    if (turnAngle >= kTurnTotal) {
        isStartRun = true;
        isStartAnim = false;
        ShowGameSkill();
    }
}

void CarCameraFollow::ShowEndAnim() {}

void CarCameraFollow::SetSpeedUp(bool isSpeedUp) {
    TweenField(node(), &followSpeed, isSpeedUp ? kSpeedUpFollow : kNormalFollow,
               isSpeedUp ? kSpeedUpFollowTime : kNormalFollowTime, "CameraFollowSpeed");
}

void CarCameraFollow::SetChangeBig(bool isChangeBig) {
    TweenField(node(), &angle, isChangeBig ? kRobotAngle : kCarAngle, kReframeTime, "CameraAngle");
    TweenField(node(), &distance, isChangeBig ? kRobotDistance : kCarDistance, kReframeTime,
               "CameraDistance");
    TweenField(node(), &height, isChangeBig ? kRobotHeight : kCarHeight, kReframeTime, "CameraHeight");
}

void CarCameraFollow::SetSpeedUpEffect(bool isShow) {
    if (SpeedUpEffectGO) SpeedUpEffectGO->SetActive(isShow);
}

void CarCameraFollow::SetLightingEffect(bool isShow) {
    if (LightingEffectGO) LightingEffectGO->SetActive(isShow);
}

void CarCameraFollow::ActiveShake(float time, float value) {
    shakeValue = value;
    shakeTime = time;
    StartRoutine("ShakeCamera", ShakeCamera());
}

// Only counts the time down, frame by frame; the jolts themselves are added by Follow while
// shakeFlag is up. A time of 0 or less drops the flag again at once.
engine::Routine CarCameraFollow::ShakeCamera() {
    shakeFlag = true;
    while (shakeTime > 0.f) {
        co_await engine::NextFrame{};
        shakeTime -= engine::Time::smoothDeltaTime;
    }
    shakeFlag = false;
}

void CarCameraFollow::ShowGameSkill() {
    if (RaceCountdown* boxes = RaceCountdown::Current) {
        boxes->ShowCountdown();
    } else {
        engine::Log::Warning("CarCameraFollow: no race box manager to show the countdown");
    }
}

}  // namespace game
