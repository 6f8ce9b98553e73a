/*
 * Copies the blur settings to the camera in LateUpdate while the blur is wanted and its spacing
 * and strength are both non-zero; otherwise it just clears the camera's post effect and leaves the
 * last blur values in place.
 */
#include "game/race/CameraEffect.h"

#include "engine/Camera.h"
#include "engine/Node.h"

namespace game {

void CameraEffect::Awake() {
    Instance = this;
    if (!camera) camera = GetComponent<engine::Camera>();
}

void CameraEffect::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void CameraEffect::StartEffect() {
    isUse = true;
}

void CameraEffect::StopEffect() {
    isUse = false;
}

bool CameraEffect::IsBlurring() const {
    return isUse && SampleDist != 0.f && SampleStrength != 0.f;
}

void CameraEffect::LateUpdate() {
    if (!camera) return;
    camera->postEffect = IsBlurring();
    if (!camera->postEffect) return;
    camera->blurStrength = SampleStrength;
    camera->blurSampleDist = SampleDist;
    camera->blurCenter = engine::Vec2(centerX, centerY);
}

}  // namespace game
