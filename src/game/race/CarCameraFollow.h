#pragma once
// CarCameraFollow: the race camera behind the player's car. Car movement asks it for the
// speed-up overlay and a short shake when the player's car is blown up.

#include "engine/Component.h"

namespace engine {
class Node;
}

namespace game {

class CarMove;
class PropControl;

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
    // Screen overlays for speed-ups and for the player being struck by lightning.
    engine::Node* SpeedUpEffectGO = nullptr;
    engine::Node* LightingEffectGO = nullptr;
    // The player's car and its parts.
    engine::Node* target = nullptr;
    PropControl* propCon = nullptr;
    CarMove* carMove = nullptr;
    // Following is active.
    bool isStartRun = false;
    // A shake runs; its amplitude and the seconds left.
    bool shakeFlag = false;
    float shakeValue = 0.f;
    float shakeTime = 0.f;

    void Awake() override;
    void OnDestroy() override;

    // Shows or hides the speed-up overlay.
    void SetSpeedUpEffect(bool isShow);
    // Shows or hides the lightning overlay.
    void SetLightingEffect(bool isShow);
    // Shakes the camera for `time` seconds with amplitude `value`; a running shake starts over.
    void ActiveShake(float time, float value);

  private:
    engine::Routine ShakeCamera();
};

}  // namespace game
