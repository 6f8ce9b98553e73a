#pragma once
// CarCameraFollow: the race camera behind the player's car. Before the countdown it sweeps half a
// circle round the car; then it follows at a set pitch, distance and height, lags during
// speed-ups, pulls back for the robot form and shakes on blasts. When the sweep ends it opens the
// countdown box.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

class CarMove;
class CarPropState;

class CarCameraFollow : public engine::Component {
  public:
    // The camera of the running race; null when no race scene is up.
    static inline CarCameraFollow* Instance = nullptr;

    // Camera pitch while following, degrees.
    float angle = 20.f;
    // Offset along the car's flattened move direction (negative: behind).
    float distance = -10.f;
    // Height above the followed car.
    float height = 8.5f;
    // Position follow rate, per second.
    float followSpeed = 20.f;
    // Euler angles of the rotation the camera turns towards.
    engine::Vec3 rotateCamera{0.f};
    // Screen overlays for speed-ups and for the player being struck by lightning.
    engine::Node* SpeedUpEffectGO = nullptr;
    engine::Node* LightingEffectGO = nullptr;
    // The player's car and its parts (found when the race has built them).
    engine::Node* target = nullptr;
    // Flattened move direction and the point followed.
    engine::Vec3 targetVec{0.f};
    engine::Vec3 targetPos{0.f};
    CarPropState* propCon = nullptr;
    CarMove* carMove = nullptr;
    // Following is active.
    bool isStartRun = false;
    // A shake runs; its amplitude and the seconds left.
    bool shakeFlag = false;
    float shakeValue = 0.f;
    float shakeTime = 0.f;
    // The opening sweep runs; its radius and centre.
    bool isStartAnim = false;
    float r = 0.f;
    engine::Vec3 center{0.f};
    // Sweep progress, its starting bearing and the current bearing (degrees).
    float turnAngle = 0.f;
    float startAngle = 0.f;
    float curAngle = 0.f;
    // Start height and pitch of the sweep, and how much each changes over it.
    float sHeight = 0.f;
    float sAngle = 0.f;
    float xHeight = 0.f;
    float xAngle = 0.f;
    // Current height, pitch and completed share of the sweep.
    float cHeight = 0.f;
    float cAngle = 0.f;
    float percent = 0.f;
    // An end animation runs (there is none; kept with the camera's settings).
    bool isEndAnim = false;

    // Sweep: seconds before it starts, degrees per second, degrees in all.
    static constexpr float kStartAnimDelay = 0.2f;
    static constexpr float kTurnRate = 50.f;
    static constexpr float kTurnTotal = 180.f;
    // Height and pitch the sweep starts from.
    static constexpr float kStartHeight = 10.f;
    static constexpr float kStartPitch = 20.f;
    // Rotation follow rate, per second.
    static constexpr float kRotateRate = 5.f;

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    // Sets up the opening sweep round the player's car and starts it 0.2 s from now.
    void ShowStartAnim();
    // There is no end animation.
    void ShowEndAnim();
    // true: the camera lags (follow rate to 10 over 0.2 s); false: back to 20 over 1 s.
    void SetSpeedUp(bool isSpeedUp);
    // true: robot framing (pitch 15, distance −15.1, height 10.55); false: the framing after the
    // change back (10, −12.1, 6.55). Each over 0.3 s; the camera keeps it afterwards.
    void SetChangeBig(bool isChangeBig);
    // Shows or hides the speed-up overlay.
    void SetSpeedUpEffect(bool isShow);
    // Shows or hides the lightning overlay.
    void SetLightingEffect(bool isShow);
    // Shakes the camera for `time` seconds with amplitude `value`; a running shake starts over.
    void ActiveShake(float time, float value);
    // Places the camera behind the car at once, along the car's own forward.
    void SetupStartPos();
    // Takes the player's car from the race when it is not set yet; true when there is one.
    bool FindTarget();

  private:
    // One physics step of the sweep.
    void StartAnimStep();
    // Places the camera behind `along` (flattened): eased, or at once.
    void Follow(const engine::Vec3& along, bool immediate);
    void ShowGameSkill();
    engine::Routine IEStartAnim();
    engine::Routine ShakeCamera();
};

}  // namespace game
