#include "game/models/looks/OverlayEffectLook.h"

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "game/models/EffectModels.h"
#include "game/models/looks/EffectParts.h"

namespace game::looks {

namespace {

using engine::Vec3;
using E = engine::EmitterShape;
using F = engine::ParticleFacing;
using S = engine::ParticleShape;

void SpeedLines(engine::Node* r) {
    // Turned so the emitters' up is the camera's forward (and their z its down): lines born ahead
    // round the view's axis rush past the camera, so they sweep out to the picture's edges. The
    // rings sit low, so the lines fan out over the road and the sides and fade before they reach
    // the sky and the HUD's top row.
    for (int i = 0; i < 2; ++i)
        Add(r, i == 0 ? "Inner" : "Outer",
            {.shape = S::Streak,
             .facing = F::Velocity,
             .rate = 30.f,
             .lifetime = 0.22f,
             .emitterShape = E::Circle,
             .radius = i == 0 ? 2.8f : 4.f,
             .offset = {0.f, 14.f, i == 0 ? 2.1f : 3.f},
             .direction = {0.f, -1.f, 0.f},
             .speed = 55.f,
             .speedSpread = 10.f,
             .startSize = 0.08f,
             .endSize = 0.06f,
             .stretch = 0.05f,
             .startColor = {1.f, 1.f, 1.f, 0.75f},
             .endColor = {0.8f, 0.95f, 1.f, 0.45f},
             .fadeIn = 0.3f},
            kLoop, Vec3(90.f, 0.f, 0.f));
}

void LightingFlash(engine::Node* r) {
    Add(r, "Flash",
        {.shape = S::Flash,
         .burst = 1,
         .lifetime = 0.f,
         .offset = {0.f, 0.f, 1.f},
         .startSize = 6.f,
         .endSize = 6.f,
         .startColor = {0.7f, 0.82f, 1.f, 0.9f},
         .endColor = {0.7f, 0.82f, 1.f, 0.9f},
         .twinkle = 0.5f,
         .twinkleRate = 9.f});
    Add(r, "Bolts",
        {.shape = S::Bolt,
         .rate = 14.f,
         .lifetime = 0.1f,
         .emitterShape = E::Circle,
         .radius = 2.f,
         .offset = {0.f, 4.f, 0.f},
         .startSize = 0.35f,
         .endSize = 0.35f,
         .aspect = 4.f,
         .startColor = {0.85f, 0.92f, 1.f, 1.f},
         .endColor = {0.7f, 0.8f, 1.f, 0.5f},
         .randomRotation = true},
        kLoop, Vec3(90.f, 0.f, 0.f));
}

// The effects of this family, by name.
const NamedEffect kEffects[] = {
    {EffectModels::kSpeedUpOverlay, &SpeedLines},
    {EffectModels::kLightingOverlay, &LightingFlash},
};

}  // namespace

bool OverlayEffectLook::Dress(engine::Node* root, std::string_view name) {
    return DressNamed(root, name, kEffects);
}

}  // namespace game::looks
