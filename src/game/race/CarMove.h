#pragma once
// CarMove: moves one car (the player's, an opponent's or a traffic car) along the road path.
// There is no steering physics: each physics step the car advances its distance along the path
// by its speed and is placed at its lateral offset; steering changes the offset towards a target
// with its own lateral speed, and the body yaws into a drift while that change accelerates.
// It also owns the car-to-car contact rules and the timed states weapons cause.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Collider;
class Node;
class Rigidbody;
}  // namespace engine

namespace game {

class AnimatorManager;
class CarParticleControl;
class MechaAnimatorManager;
class CarPropState;
class RoadPathManager;

class CarMove : public engine::Component {
  public:
    // Who drives the car.
    enum class CarType { PlayerCar = 0, OpponentCar = 1, NormalCar = 2 };

    // Model-table id of the car (racing cars).
    int carId = 0;
    // The player's car.
    bool isPlayer = false;
    // Kept for the car models' configuration; the engine has no debug lines to draw the ray.
    bool isDebug = false;
    // One-shot: on the next frame the car is placed at startPosLen / xOffset.
    bool applyStartPos = false;
    // The car's body model (set by the race controller).
    engine::Node* carTransform = nullptr;
    // Distance along the path where the car starts.
    float startPosLen = 0.f;
    // Lateral offset from the centre line (positive: left of travel).
    float xOffset = 0.f;
    CarType carType = CarType::NormalCar;
    // Configured on the models; no rule reads it.
    float explodeSpeed = 10.f;
    // The car's power-up controller and particle player (found at StartRun).
    CarPropState* propCon = nullptr;
    CarParticleControl* carParticleCon = nullptr;
    // Body and robot-form animation.
    AnimatorManager* animManager = nullptr;
    MechaAnimatorManager* mechaAnimManager = nullptr;
    // Current speed, units per second.
    float speed = 1.f;
    // Speed gained per physics step.
    float acceleration = 0.1f;
    // Current speed cap and the cap without power-ups, units per second.
    float maxSpeed = 30.f;
    float origMaxSpeed = 30.f;
    // The car has covered the race distance.
    bool isFinish = false;
    // Seconds raced until finishing.
    float runningTime = 0.f;
    // Distance travelled along the path; laps accumulate.
    float moveLen = 0.f;
    // Turning input held (player).
    bool isTurnLeft = false;
    bool isTurnRight = false;
    // Steering tilt in degrees, −45 … 45, read by the wheels.
    float yMaxRotate = 0.f;
    // The car moves; false while disabled or before the start.
    bool isRunning = false;
    // Current lap, 1-based.
    int circleCount = 0;
    // Lateral limits of the road.
    float minXOffset = -18.f;
    float maxXOffset = 18.f;
    // Centre-line direction over the next 25 units.
    engine::Vec3 curCenterMoveDir{0.f};
    // Unit direction of travel used for the body's heading.
    engine::Vec3 carMoveDir{0.f, 0.f, 1.f};
    // A lateral change is in progress.
    bool isChangeXOffset = false;
    // Disabled states: explosion flip, banana spin, stun.
    bool isCarExplode = false;
    bool isSliping = false;
    bool isLighting = false;

    // Internal state, public for the race's other parts and the tests.
    RoadPathManager* roadPath = nullptr;
    engine::Node* selfTrans = nullptr;
    // The road's smoothed and control point lists (owned by the road path).
    const std::vector<engine::Vec3>* pointList = nullptr;
    const std::vector<engine::Vec3>* origPointList = nullptr;
    engine::Vec3 prePos{0.f};
    engine::Rigidbody* rigidBody = nullptr;
    bool isLefting = false;
    bool isRighting = false;
    // Offset step per physics step while a turn input is held.
    float leftRightChange = 0.6f;
    // Drift yaw added to the heading and its limit, degrees.
    float changeAngle = 0.f;
    float maxChangeAngle = 40.f;
    engine::Vec3 forwarCenterPos{0.f};
    engine::Vec3 curCenterPos{0.f};
    engine::Vec3 preCenterPos{0.f};
    // Drift yaw rate (degrees per second), its growth per step, reset value and cap.
    float turnSpeed = 20.f;
    float turnSpeedAcc = 3.f;
    float turnSpeedMin = 30.f;
    float turnSpeedMax = 100.f;
    engine::Quat curMoveQua{1.f, 0.f, 0.f, 0.f};
    bool isPreShowDriftingEffect = false;
    // The car met in the last contact.
    CarMove* otherCar = nullptr;
    // Lateral target, and the target plus a 0.04 overshoot in the direction of motion.
    float targetOffset = 0.f;
    float targetOffsetEnd = 0.f;
    // Lateral speed (offset units per second), its change per step and its caps.
    float changeSpeed = 0.f;
    float changeSpeedAcc = 1.f;
    float maxChangeSpeed = 25.f;
    float minChangeSpeed = 5.f;
    float explodeChangeSpeed = 35.f;
    // The current change is a collision push; new targets are refused.
    bool isLockChange = false;
    // The lateral change is accelerating.
    bool isChangeSpeedUp = false;
    float maxChangeSpeedUp = 25.f;
    float maxChangeSpeedDown = 10.f;
    // Where the car was, and which way it faced, when an explosion flip started.
    engine::Vec3 origPos{0.f};
    engine::Vec3 origVec{0.f, 0.f, 1.f};
    // Remaining stun seconds.
    float vertigoTime = 0.f;

    // Heading smoothing rate when not drifting.
    static constexpr float rotateTimeScale = 8.f;
    // Declared with the car's tuning; nothing reads it.
    static constexpr float speedUpLimit = 75.f;
    // Turning rates of the time-based flip and spin, degrees per second.
    static constexpr float kExplodeFlipRate = 450.f;
    static constexpr float kSlipSpinRate = 900.f;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Reads the car's speeds from the model table: the opponent columns for a computer-driven
    // car, the player's columns for the player's car.
    void SetDataById(int id);
    // Readies the car for driving at startPosLen / xOffset.
    void StartRun();
    // Recomputes maxSpeed from the power-up flags and returns it.
    float SetMaxSpeed();
    // Starts a lateral change towards `targetOffset`; a locked change (a collision push) refuses
    // new targets until it ends.
    void ChangeOffsetTo(float targetOffset, bool isLock);
    // True while a power-up makes the car win every collision.
    bool IsInvincible() const;
    // Blows this car off the road (traffic cars).
    void ExplodeCar();
    // Explosion flip: 0.4 s of race time in the air, then the car drives on where it was hit.
    // The flip, the spin and the stun below stand still while the race is paused.
    void CarExplode();
    // Banana-peel spin, 0.2 s.
    void CarSlip();
    // Lightning strike: lightning effect, then a stun of `skillTime` seconds.
    void CarLighting(float skillTime);
    // Stun of `skillTime` seconds.
    void CarVertigo(float skillTime);

    // One physics step's advance along the path and placement.
    void MoveToNextPoint();
    // One physics step of the lateral change.
    void UpdateOffsetChange();

  private:
    // Places the car at `len` / xOffset, facing 2 units ahead.
    void PlaceAtStart(float len);
    // Works out this step's heading into curMoveQua.
    void SetHeading();
    void ShowDriftEffect();
    void HideDriftEffect();
    void PlayCrashParticle(const engine::Vec3& pos);
    void HitFromBehind(CarMove& other);
    engine::Routine IEExplodeEnd();
    // Holds a car blown off the road in the air while the race is paused: its body keeps its
    // velocity but the physics leave it alone until the race runs again.
    engine::Routine HoldBodyWhilePaused();
    engine::Routine IECarExplode();
    engine::Routine IECarSlip();
    engine::Routine IECarVertigo();

    // Segment hints for the path look-ups at moveLen and at moveLen + 25.
    int hintHere_ = 0;
    int hintAhead_ = 0;
    // The speed the car had when it first started, restored when a pooled car starts again.
    float builtSpeed_ = 1.f;
    bool builtSpeedKnown_ = false;
};

}  // namespace game
