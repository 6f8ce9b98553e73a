/*
 * Copies a theme's sky, fog and sun values onto the main camera and the first light found in the
 * world. Start tries at once, and LateUpdate repeats the attempt each frame until a camera has
 * taken the values.
 */
#include "game/models/looks/SceneryAtmosphere.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/Node.h"
#include "engine/World.h"

namespace game::looks {

void SceneryAtmosphere::Start() {
    Apply();
}

void SceneryAtmosphere::LateUpdate() {
    // The race scene may put its camera up after the road and scenery have loaded.
    if (!applied_) Apply();
}

bool SceneryAtmosphere::Apply() {
    engine::Camera* camera = engine::Camera::main();
    // applied_ stays false here, which is what makes LateUpdate try again.
    if (!camera) return false;
    camera->clearFlags = engine::CameraClearFlags::Sky;
    camera->skyTopColor = look.skyTop;
    camera->skyHorizonColor = look.skyHorizon;
    camera->fog = true;
    camera->fogColor = look.fog;
    camera->fogStart = fogStart;
    camera->fogEnd = fogEnd;
    // The far plane is only ever raised: with 2000 here, a camera at 1000 goes to 2000 and one at
    // 3000 keeps 3000.
    camera->farClipPlane = std::max(camera->farClipPlane, farClipPlane);
    if (engine::World* w = world()) {
        if (engine::Light* sun = w->FindObjectOfType<engine::Light>()) {
            sun->color = look.sunColor;
            sun->intensity = look.sunIntensity;
            sun->ambientSkyColor = look.ambientSky;
            sun->ambientGroundColor = look.ambientGround;
            sun->node()->SetEulerAngles(look.sunEuler);
        }
    }
    applied_ = true;
    return true;
}

}  // namespace game::looks
