#pragma once
// The power-up controller's shorthand for the race's single instances it reports to: the pause
// flag, the sound manager, the HUD, the camera and the weapon pop-up. Each does nothing when its
// instance is not up (tests, a race torn down mid-effect).

#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "engine/Node.h"
#include "game/props/PropTips.h"
#include "game/race/CameraEffect.h"
#include "game/race/CarCameraFollow.h"
#include "game/race/GameData.h"
#include "game/race/RaceHud.h"
#include "game/sound/AudioManger.h"

namespace game::propparts {

// Where carried weapons and the lightning bolt sit on a car when no race controller says.
inline constexpr engine::Vec3 kCarBackOffset{0.f, 0.f, -1.8f};

// The id of the growth and shrink tweens of one car's scale.
inline std::string ScaleTweenId(const engine::Node* car) {
    return "PropScale" + std::to_string(reinterpret_cast<std::uintptr_t>(car));
}

// The race is paused.
inline bool Paused() {
    return GameData::Instance && GameData::Instance->IsPause();
}

// Sounds by member, by name, and stopping one.
inline void Play(AudioManger::SoundName name) {
    if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(name);
}
inline void PlayByName(const std::string& name) {
    if (AudioManger* audio = AudioManger::Instance()) audio->PlaySoundByName(name);
}
inline void Stop(AudioManger::SoundName name) {
    if (AudioManger* audio = AudioManger::Instance()) audio->StopSound(name);
}

// The weapon pop-up: the player was hit, or hit another car.
inline void ShowBeHit(PropType type) {
    if (PropTips::Instance) PropTips::Instance->ShowBeHit(type);
}
inline void ShowHit(PropType type) {
    if (PropTips::Instance) PropTips::Instance->ShowHit(type);
}

// The HUD's held-prop lock.
inline void SetPropLock(bool lockFlag) {
    if (RaceHud* hud = RaceHud::Current) hud->SetPropLock(lockFlag);
}

// The race camera's framing for speed-ups and the robot form, its shake and the radial blur.
inline void CameraSpeedUp(bool on) {
    if (CarCameraFollow::Instance) CarCameraFollow::Instance->SetSpeedUp(on);
    if (CameraEffect::Instance) {
        if (on) {
            CameraEffect::Instance->StartEffect();
        } else {
            CameraEffect::Instance->StopEffect();
        }
    }
}
inline void CameraChangeBig(bool on) {
    if (CarCameraFollow::Instance) CarCameraFollow::Instance->SetChangeBig(on);
}
inline void CameraShake(float time, float value) {
    if (CarCameraFollow::Instance) CarCameraFollow::Instance->ActiveShake(time, value);
}

}  // namespace game::propparts
