#include "game/race/CarMove.h"

#include <algorithm>
#include <cmath>

#include "engine/Collider.h"
#include "engine/Node.h"
#include "engine/Rigidbody.h"
#include "engine/Time.h"
#include "game/data/ModelData.h"
#include "game/race/CarCameraFollow.h"
#include "game/race/CarManager.h"
#include "game/race/CarParticleControl.h"
#include "game/race/CarPropState.h"
#include "game/race/GameData.h"
#include "game/race/NormalCarItem.h"
#include "game/race/SceneParticleController.h"
#include "game/sound/AudioManger.h"
#include "game/track/RoadPathManager.h"

namespace game {

using engine::Vec3;
namespace math = engine::math;
using Sound = AudioManger::SoundName;

namespace {

// The car's tuning. Distances are road units, angles degrees, speeds units per second; the
// per-step figures apply once a fixed step.

// Centre-line look-ahead for the heading and the drift effects.
constexpr float kLookAhead = 25.f;
// Look-ahead of the starting heading.
constexpr float kStartLookAhead = 2.f;
// Steering: the offset kept from the road's edges, and the body's yaw (its cap, its step while
// steering, its step back to straight when the keys are let go).
constexpr float kEdgeMargin = 0.5f;
constexpr float kMaxYaw = 45.f;
constexpr float kYawStep = 5.f;
constexpr float kYawReturnStep = 3.f;
// Above its top speed a car slows this many times faster than it accelerates.
constexpr float kSlowDownFactor = 3.f;
// A lateral change aims this far past its target, so it settles on it.
constexpr float kOffsetOvershoot = 0.04f;
// Below this speed the lateral change is capped at maxChangeSpeedDown, above at maxChangeSpeedUp.
constexpr float kFastLateralSpeed = 45.f;
// Drift effects: sparks past this angle; the trace, the drift sound and the speed lines within
// this many degrees of the largest angle.
constexpr float kSparkAngle = 15.f;
constexpr float kTraceAngleMargin = 10.f;
// Top speed multiples: the speed-up skill; the robot form, the speed-add prop and the mushroom.
constexpr float kSpeedUpFactor = 2.5f;
constexpr float kBoostFactor = 1.5f;
// Side by side: the sideways push (from an invincible car, from another), and where the crash
// sparks show (beside the car, at its side).
constexpr float kInvinciblePush = 3.3f;
constexpr float kSidePush = 2.f;
constexpr float kCrashSideOffset = 1.8f;
// A car more than this far ahead is hit from behind.
constexpr float kRearHitGap = 1.f;
// From behind: the speed within which a car runs flat out, the share of its speed it keeps after
// blowing traffic away, the shove to the car hit, the share of that car's speed the hitter keeps,
// the sideways push, and how far ahead the crash sparks show.
constexpr float kFlatOutTolerance = 0.1f;
constexpr float kBlowAwaySpeedKept = 0.8f;
constexpr float kRearShove = 20.f;
constexpr float kRearSpeedKept = 0.6f;
constexpr float kRearSidePush = 2.f;
constexpr float kRearCrashAhead = 3.f;
// A blown-away car: its mass, the explosion one unit ahead of it (force, radius, lift) and the
// push forward.
constexpr float kExplodedMass = 100.f;
constexpr float kExplosionForce = 30.f;
constexpr float kExplosionRadius = 2.f;
constexpr float kExplosionLift = 3.f;
constexpr float kExplodedPush = 70.f;
// Seconds a blown-away car flies before it is taken off the road, and the height band it may
// leave earlier.
constexpr float kExplodeFlyTime = 2.f;
constexpr float kExplodeBand = 40.f;
// A missile hit: the car jumps up (the player's less, so it stays in view), flips for this long,
// and the camera shakes (seconds, strength).
constexpr float kPlayerExplodeJump = 5.f;
constexpr float kExplodeJump = 8.f;
constexpr float kExplodeFlipTime = 0.4f;
constexpr float kExplodeShakeTime = 0.5f;
constexpr float kExplodeShake = 1.f;
// A slip spins the body for this long.
constexpr float kSlipSpinTime = 0.2f;
// Seconds the lightning and the stun stars show.
constexpr float kLightingEffectTime = 2.f;
constexpr float kVertigoEffectTime = 1.5f;

bool Paused() {
    return GameData::Instance && GameData::Instance->IsPause();
}

void Play(Sound sound) {
    if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(sound);
}

}  // namespace

void CarMove::Awake() {
    selfTrans = node();
}

void CarMove::Update() {
    if (!applyStartPos) return;
    // Cleared before placing, so a request made while there is no road is dropped and not retried.
    // moveLen stays as it is; only StartRun sets it to startPosLen.
    applyStartPos = false;
    if (!roadPath) roadPath = RoadPathManager::Instance;
    PlaceAtStart(startPosLen);
}

// isPlayer must be set before this call, because it picks the columns. maxSpeed goes back to the
// plain cap, so a running power-up needs SetMaxSpeed afterwards.
void CarMove::SetDataById(int id) {
    carId = id;
    const ModelData& models = ModelData::Instance();
    if (isPlayer) {
        maxSpeed = origMaxSpeed = models.GetRunSpeed(id);
        acceleration = models.GetAcceleration(id);
    } else {
        maxSpeed = origMaxSpeed = models.GetOppRunSpeed(id);
        acceleration = models.GetOppAcceleration(id);
    }
}

void CarMove::StartRun() {
    if (!selfTrans) selfTrans = node();
    propCon = GetComponent<CarPropState>();
    carParticleCon = GetComponent<CarParticleControl>();
    rigidBody = GetComponent<engine::Rigidbody>();
    roadPath = RoadPathManager::Instance;
    if (auto* box = GetComponent<engine::BoxCollider>()) box->isTrigger = true;
    if (roadPath) {
        pointList = &roadPath->smoothPointList;
        origPointList = &roadPath->origPointList;
    }
    // A pooled traffic car starts its new life as it was built, whatever the last one left.
    StopRoutine("IEExplodeEnd");
    StopRoutine("IECarExplode");
    StopRoutine("IECarSlip");
    StopRoutine("IECarVertigo");
    if (!builtSpeedKnown_) {
        builtSpeed_ = speed;
        builtSpeedKnown_ = true;
    } else if (carType == CarType::NormalCar) {
        speed = builtSpeed_;
    }
    isCarExplode = isSliping = isLighting = false;
    isChangeXOffset = isChangeSpeedUp = isLockChange = isLefting = isRighting = false;
    changeSpeed = 0.f;
    changeAngle = 0.f;
    isFinish = false;
    runningTime = 0.f;

    moveLen = startPosLen;
    isRunning = true;
    circleCount = 1;
    if (rigidBody) {
        rigidBody->isKinematic = true;
        rigidBody->useGravity = false;
        rigidBody->velocity = Vec3(0.f);
        rigidBody->angularVelocity = Vec3(0.f);
    }
    PlaceAtStart(startPosLen);
}

// Looks ahead at the same xOffset, so the car faces along its own lane. The heading is kept in
// curMoveQua because SetHeading smooths from there on the first step.
void CarMove::PlaceAtStart(float len) {
    if (!roadPath || !selfTrans) return;
    const Vec3 pos = roadPath->GetPointByLen(len, xOffset, hintHere_);
    const Vec3 ahead = roadPath->GetPointByLen(len + kStartLookAhead, xOffset, hintAhead_);
    curCenterMoveDir = ahead - pos;
    curMoveQua = math::LookRotation(curCenterMoveDir);
    selfTrans->SetPositionAndRotation(pos, curMoveQua);
    prePos = pos;
    preCenterPos = roadPath->GetPointByLen(len, 0.f, hintHere_);
}

void CarMove::FixedUpdate() {
    if (Paused()) return;
    const float dt = engine::Time::fixedDeltaTime;
    if (CarManager::Instance && moveLen >= CarManager::Instance->totalPathLen) {
        isFinish = true;
    } else if (!isFinish) {
        runningTime += dt;
    }
    if (!isRunning) return;

    if (isTurnRight) {
        if (minXOffset + kEdgeMargin < xOffset) {
            ChangeOffsetTo(xOffset - leftRightChange, false);
            if (yMaxRotate < kMaxYaw) yMaxRotate += kYawStep;
        }
    } else if (isTurnLeft) {
        if (xOffset < maxXOffset - kEdgeMargin) {
            ChangeOffsetTo(xOffset + leftRightChange, false);
            if (yMaxRotate > -kMaxYaw) yMaxRotate -= kYawStep;
        }
    } else {
        // Towards 0 without passing it: steps of 5 would otherwise rock between 2 and −1.
        yMaxRotate = math::MoveTowards(yMaxRotate, 0.f, kYawReturnStep);
    }

    if (speed <= maxSpeed) {
        speed = std::min(speed + acceleration, maxSpeed);
    } else {
        speed = std::max(speed - kSlowDownFactor * acceleration, maxSpeed);
    }

    MoveToNextPoint();
    UpdateOffsetChange();
}

void CarMove::ChangeOffsetTo(float target, bool isLock) {
    if (isLockChange) return;
    isChangeXOffset = true;
    targetOffset = math::Clamp(target, minXOffset, maxXOffset);
    const float end = xOffset < target ? target + kOffsetOvershoot : target - kOffsetOvershoot;
    targetOffsetEnd = math::Clamp(end, minXOffset, maxXOffset);
    isLockChange = isLock;
    isChangeSpeedUp = true;
}

void CarMove::UpdateOffsetChange() {
    if (!isChangeXOffset) return;
    const float dt = engine::Time::fixedDeltaTime;
    maxChangeSpeed = speed < kFastLateralSpeed ? maxChangeSpeedDown : maxChangeSpeedUp;
    bool braking = false;
    if (isChangeSpeedUp && std::fabs(targetOffset - xOffset) <= changeSpeed * dt) {
        isChangeSpeedUp = false;
        braking = true;
    }
    if (!braking && !isChangeSpeedUp && std::fabs(targetOffsetEnd - xOffset) <= changeSpeed * dt) {
        isLockChange = false;
        isChangeXOffset = false;
        isLefting = false;
        isRighting = false;
        changeSpeed = 0.f;
        return;
    }
    if (isLockChange) {
        changeSpeed = explodeChangeSpeed;
    } else if (isChangeSpeedUp) {
        changeSpeed = std::min(changeSpeed + changeSpeedAcc, maxChangeSpeed);
    } else {
        changeSpeed = std::max(changeSpeed - changeSpeedAcc, minChangeSpeed);
    }
    if (targetOffsetEnd <= xOffset) {
        xOffset -= changeSpeed * dt;
        isRighting = true;
        isLefting = false;
    } else {
        xOffset += changeSpeed * dt;
        isLefting = true;
        isRighting = false;
    }
}

void CarMove::MoveToNextPoint() {
    if (!roadPath || !selfTrans) return;
    const float dt = engine::Time::fixedDeltaTime;
    moveLen += speed * dt;
    // Each look-up gives the point at the car's offset and the centre-line point there.
    const Vec3 pos = roadPath->GetPointByLen(moveLen, xOffset, hintHere_, curCenterPos);
    const Vec3 ahead = roadPath->GetPointByLen(moveLen + kLookAhead, xOffset, hintAhead_, forwarCenterPos);
    curCenterMoveDir = forwarCenterPos - curCenterPos;
    carMoveDir = math::Normalized(ahead - prePos);
    prePos = pos;
    SetHeading();
    selfTrans->SetPositionAndRotation(pos, curMoveQua);
    if (moveLen > roadPath->pathLen * static_cast<float>(circleCount)) ++circleCount;
}

// Three cases: yaw builds up while the lateral change accelerates, unwinds to 0 afterwards, and
// once it is within one step the heading just eases towards carMoveDir. The yaw rate grows only in
// the first case and is reset only in the last.
void CarMove::SetHeading() {
    const float dt = engine::Time::fixedDeltaTime;
    const float step = turnSpeed * dt;
    if (isChangeXOffset && isChangeSpeedUp) {
        changeAngle += isLefting ? -step : step;
        changeAngle = math::Clamp(changeAngle, -maxChangeAngle, maxChangeAngle);
        turnSpeed = std::min(turnSpeed + turnSpeedAcc, turnSpeedMax);
        curMoveQua = math::AngleAxis(changeAngle, engine::kUp) * math::LookRotation(carMoveDir);
        if (isPlayer) ShowDriftEffect();
    } else if (std::fabs(changeAngle) > step) {
        changeAngle = math::Clamp(math::MoveTowards(changeAngle, 0.f, step), -maxChangeAngle, maxChangeAngle);
        curMoveQua = math::AngleAxis(changeAngle, engine::kUp) * math::LookRotation(carMoveDir);
        if (isPlayer) HideDriftEffect();
    } else {
        changeAngle = 0.f;
        turnSpeed = turnSpeedMin;
        // curMoveQua is the heading last given to the car, so it is the car's current forward.
        const Vec3 forward =
            math::Lerp(curMoveQua * engine::kForward, carMoveDir, math::Clamp01(dt * rotateTimeScale));
        curMoveQua = math::LookRotation(forward);
    }
}

void CarMove::ShowDriftEffect() {
    if (!carParticleCon) return;
    if (std::fabs(changeAngle) > kSparkAngle && !isSliping && !isCarExplode) {
        carParticleCon->ShowSpark();
        const engine::Quat along = math::LookRotation(curCenterMoveDir);
        for (engine::Node* spark : carParticleCon->sparkList)
            if (spark) spark->SetRotation(along);
    }
    if (std::fabs(changeAngle) > maxChangeAngle - kTraceAngleMargin) {
        carParticleCon->ShowTrace();
        const engine::Quat back = math::LookRotation(-curCenterMoveDir);
        for (engine::Node* trace : carParticleCon->traceList)
            if (trace) trace->SetRotation(back);
        if (!(propCon && propCon->isShapeShift)) {
            if (AudioManger* audio = AudioManger::Instance()) audio->PlayDriftSound(Sound::Drifting);
            if (CarCameraFollow::Instance) CarCameraFollow::Instance->SetSpeedUpEffect(true);
        }
    }
}

void CarMove::HideDriftEffect() {
    if (!carParticleCon) return;
    carParticleCon->HideSpark();
    carParticleCon->HideTrace();
    AudioManger* audio = AudioManger::Instance();
    if (audio && audio->isPlayDriftSound) audio->StopDriftSound(Sound::Drifting);
    // The drift and the speed boosts share one camera effect, so the end of a drift must not
    // switch it off during a boost.
    const bool boosted = propCon && (propCon->isSpeedAdd || propCon->isSpeedUp);
    if (!boosted && CarCameraFollow::Instance) CarCameraFollow::Instance->SetSpeedUpEffect(false);
}

float CarMove::SetMaxSpeed() {
    float factor = 1.f;
    if (propCon) {
        if (propCon->isSpeedUp) {
            factor = kSpeedUpFactor;
        } else if (propCon->isShapeShift || propCon->isSpeedAdd || propCon->isMushroom) {
            factor = kBoostFactor;
        }
    }
    maxSpeed = origMaxSpeed * factor;
    if (isPlayer && CarCameraFollow::Instance)
        CarCameraFollow::Instance->SetSpeedUpEffect(maxSpeed > origMaxSpeed);
    return maxSpeed;
}

// Not the same set as in SetMaxSpeed: isShield protects without adding speed, and isSpeedAdd adds
// speed without protecting.
bool CarMove::IsInvincible() const {
    return propCon &&
           (propCon->isShapeShift || propCon->isMushroom || propCon->isSpeedUp || propCon->isShield);
}

void CarMove::PlayCrashParticle(const Vec3& pos) {
    if (SceneParticleController::Instance)
        SceneParticleController::Instance->PlayParticle("explosion", pos, nullptr, 0.f);
}

void CarMove::OnTriggerEnter(engine::Collider& other) {
    engine::Node* otherNode = other.node();
    if (!otherNode || !otherNode->CompareTag("ItemCar")) return;
    CarMove* car = otherNode->GetComponent<CarMove>();
    if (!car || car == this) return;
    otherCar = car;
    if (!isRunning) return;
    const float d = car->moveLen - moveLen;
    if (d > kRearHitGap) {
        HitFromBehind(*car);
        return;
    }
    const float push = car->IsInvincible() ? kInvinciblePush : kSidePush;
    const Vec3 pos = selfTrans->position();
    if (xOffset < car->xOffset) {
        ChangeOffsetTo(xOffset - push, true);
        PlayCrashParticle(pos - selfTrans->right() * kCrashSideOffset + engine::kUp);
    } else if (xOffset > car->xOffset) {
        ChangeOffsetTo(xOffset + push, true);
        PlayCrashParticle(pos + selfTrans->right() * kCrashSideOffset + engine::kUp);
    }
}

void CarMove::HitFromBehind(CarMove& other) {
    const bool traffic = other.carType == CarType::NormalCar;
    bool blownAway = false;
    if (traffic && IsInvincible()) {
        other.ExplodeCar();
        blownAway = true;
    } else if (traffic && std::fabs(speed - maxSpeed) < kFlatOutTolerance) {
        other.ExplodeCar();
        speed *= kBlowAwaySpeedKept;
        blownAway = true;
    } else {
        other.speed += kRearShove;
        if (!IsInvincible()) speed = other.speed * kRearSpeedKept;
        ChangeOffsetTo(xOffset < other.xOffset ? xOffset - kRearSidePush : xOffset + kRearSidePush, true);
        if (isPlayer && GameData::Instance)
            GameData::Instance->SetCrashCount(GameData::Instance->crashCount() + 1);
        if (isPlayer || other.isPlayer) Play(Sound::CarCrash);
    }
    if (blownAway && isPlayer) {
        Play(Sound::CarCrashFly);
        if (GameData::Instance) GameData::Instance->SetCrashCarCount(GameData::Instance->crashCarCount() + 1);
        if (auto* item = other.GetComponent<NormalCarItem>()) item->AddCoinByID();
    }
    PlayCrashParticle(selfTrans->position() + selfTrans->forward() * kRearCrashAhead + engine::kUp);
}

void CarMove::ExplodeCar() {
    isRunning = false;
    if (rigidBody) {
        rigidBody->useGravity = true;
        rigidBody->mass = kExplodedMass;
        rigidBody->isKinematic = false;
        const Vec3 pos = selfTrans->position();
        const Vec3 forward = selfTrans->forward();
        rigidBody->AddExplosionForce(kExplosionForce, pos + forward, kExplosionRadius, kExplosionLift,
                                     engine::ForceMode::VelocityChange);
        rigidBody->AddForce(forward * kExplodedPush, engine::ForceMode::VelocityChange);
    }
    StartRoutine("IEExplodeEnd", IEExplodeEnd());
}

engine::Routine CarMove::IEExplodeEnd() {
    const float y0 = selfTrans->position().y;
    float remaining = kExplodeFlyTime;
    while (true) {
        co_await engine::NextFrame{};
        if (Paused()) {
            // The car hangs in the air behind the pause box and flies on where it was.
            co_await HoldBodyWhilePaused();
            continue;
        }
        const float y = selfTrans->position().y;
        if (y < y0 || y > y0 + kExplodeBand) {
            selfTrans->SetActive(false);
            co_return;
        }
        remaining -= engine::Time::deltaTime;
        if (remaining <= 0.f) {
            if (rigidBody) {
                rigidBody->isKinematic = true;
                rigidBody->useGravity = false;
            }
            selfTrans->SetActive(false);
            co_return;
        }
    }
}

engine::Routine CarMove::HoldBodyWhilePaused() {
    const bool held = rigidBody && !rigidBody->isKinematic;
    if (held) rigidBody->isKinematic = true;
    while (Paused()) co_await engine::NextFrame{};
    if (held && rigidBody) rigidBody->isKinematic = false;
}

void CarMove::CarExplode() {
    if (!node()->activeInHierarchy()) return;
    speed = 0.f;
    origPos = selfTrans->position();
    origVec = selfTrans->forward();
    isCarExplode = true;
    isRunning = false;
    if (carParticleCon) {
        carParticleCon->HideSpark();
        carParticleCon->HideTrace();
    }
    if (isPlayer && CarCameraFollow::Instance)
        CarCameraFollow::Instance->ActiveShake(kExplodeShakeTime, kExplodeShake);
    StartRoutine("IECarExplode", IECarExplode());
}

engine::Routine CarMove::IECarExplode() {
    selfTrans->SetPosition(selfTrans->position() +
                           engine::kUp * (isPlayer ? kPlayerExplodeJump : kExplodeJump));
    float elapsed = 0.f;
    while (elapsed < kExplodeFlipTime) {
        co_await engine::NextFrame{};
        if (Paused()) continue;
        const float dt = std::min(engine::Time::deltaTime, kExplodeFlipTime - elapsed);
        selfTrans->Rotate(Vec3(kExplodeFlipRate * dt, 0.f, 0.f), false);
        elapsed += engine::Time::deltaTime;
    }
    curMoveQua = math::LookRotation(origVec);
    selfTrans->SetPositionAndRotation(origPos, curMoveQua);
    isCarExplode = false;
    isRunning = true;
}

void CarMove::CarSlip() {
    if (!node()->activeInHierarchy()) return;
    isRunning = false;
    speed = 0.f;
    isSliping = true;
    if (carParticleCon) {
        carParticleCon->HideSpark();
        for (engine::Node* trace : carParticleCon->traceList)
            if (trace) trace->SetActive(false);
        carParticleCon->isShowRunEffect = false;
    }
    StartRoutine("IECarSlip", IECarSlip());
}

engine::Routine CarMove::IECarSlip() {
    engine::Node* body = propCon ? propCon->carTrans : nullptr;
    float elapsed = 0.f;
    while (elapsed < kSlipSpinTime) {
        co_await engine::NextFrame{};
        if (Paused()) continue;
        const float dt = std::min(engine::Time::deltaTime, kSlipSpinTime - elapsed);
        if (body) body->Rotate(Vec3(0.f, kSlipSpinRate * dt, 0.f), true);
        elapsed += engine::Time::deltaTime;
    }
    if (body) body->SetLocalRotation(math::Identity());
    isSliping = false;
    isRunning = true;
}

void CarMove::CarLighting(float skillTime) {
    if (!node()->activeInHierarchy()) return;
    if (carParticleCon) carParticleCon->PlayParticle(CarParticleType::Lighting, true, kLightingEffectTime);
    CarVertigo(skillTime);
}

void CarMove::CarVertigo(float skillTime) {
    if (isPlayer) Play(Sound::Stun);
    speed = 0.f;
    vertigoTime = skillTime;
    isRunning = false;
    isLighting = true;
    if (carParticleCon) carParticleCon->PlayParticle(CarParticleType::Vertigo, true, kVertigoEffectTime);
    StartRoutine("IECarVertigo", IECarVertigo());
}

engine::Routine CarMove::IECarVertigo() {
    while (vertigoTime > 0.f) {
        if (!Paused()) vertigoTime -= engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    isRunning = true;
    isLighting = false;
}

}  // namespace game
