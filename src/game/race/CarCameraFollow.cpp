#include "game/race/CarCameraFollow.h"

#include "engine/Node.h"
#include "engine/Time.h"

namespace game {

void CarCameraFollow::Awake() {
    Instance = this;
}

void CarCameraFollow::OnDestroy() {
    if (Instance == this) Instance = nullptr;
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

engine::Routine CarCameraFollow::ShakeCamera() {
    shakeFlag = true;
    while (shakeTime > 0.f) {
        co_await engine::NextFrame{};
        shakeTime -= engine::Time::smoothDeltaTime;
    }
    shakeFlag = false;
}

}  // namespace game
