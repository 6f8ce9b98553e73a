/*
 * Describes two particle effects as sets of emitters and attaches them to a node by effect name.
 * Dress looks the name up in kEffects and the matching function adds its emitters under the root,
 * so a new effect needs a function and a row in that table.
 */
#include "game/models/looks/TrailEffectLook.h"

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "game/models/looks/EffectParts.h"

namespace game::looks {

namespace {

using E = engine::EmitterShape;
using F = engine::ParticleFacing;
using S = engine::ParticleShape;

// Gravity points up here, so the puffs rise while they swell from 0.6 to 2 and fade to zero alpha.
void RunDust(engine::Node* r) {
    // Tyre smoke left on the road behind a drifting wheel.
    Add(r, "Dust",
        {.shape = S::Puff,
         .additive = false,
         .rate = 34.f,
         .lifetime = 0.7f,
         .lifetimeSpread = 0.25f,
         .emitterShape = E::Sphere,
         .radius = 0.25f,
         .offset = {0.f, 0.35f, 0.f},
         .spreadAngle = 40.f,
         .speed = 1.2f,
         .gravity = {0.f, 0.8f, 0.f},
         .drag = 1.f,
         .worldSpace = true,
         .inheritVelocity = 0.15f,
         .startSize = 0.6f,
         .endSize = 2.f,
         .sizeSpread = 0.2f,
         .startColor = {0.84f, 0.82f, 0.78f, 0.6f},
         .endColor = {0.88f, 0.87f, 0.84f, 0.f},
         .fadeIn = 0.1f,
         .randomRotation = true});
}

// Strong gravity and a life of about 0.28 s keep the sparks low and short.
void RunSparks(engine::Node* r) {
    // The object faces the car's way: sparks spray back, up and aside from the wheel.
    Add(r, "Sparks",
        {.shape = S::Spark,
         .facing = F::Velocity,
         .rate = 45.f,
         .lifetime = 0.28f,
         .lifetimeSpread = 0.35f,
         .offset = {0.f, 0.3f, 0.f},
         .direction = {0.f, 0.6f, -1.f},
         .spreadAngle = 35.f,
         .speed = 8.f,
         .speedSpread = 3.f,
         .gravity = {0.f, -18.f, 0.f},
         .worldSpace = true,
         .inheritVelocity = 0.6f,
         .startSize = 0.15f,
         .endSize = 0.09f,
         .aspect = 1.5f,
         .stretch = 0.045f,
         .startColor = {1.f, 0.8f, 0.3f, 1.f},
         .endColor = {1.f, 0.35f, 0.05f, 0.f}});
    // Sits at the sparks' own offset to light their source; 20 a second living 0.1 s means about
    // two overlap at a time.
    Add(r, "Glow",
        {.shape = S::Glow,
         .rate = 20.f,
         .lifetime = 0.1f,
         .offset = {0.f, 0.3f, 0.f},
         .startSize = 0.8f,
         .endSize = 0.5f,
         .startColor = {1.f, 0.7f, 0.3f, 0.8f},
         .endColor = {1.f, 0.5f, 0.2f, 0.f}});
}

// The effects of this family, by name.
const NamedEffect kEffects[] = {
    {"FX_taihen01", &RunDust},
    {"FX_huohua02", &RunSparks},
};

}  // namespace

bool TrailEffectLook::Dress(engine::Node* root, std::string_view name) {
    return DressNamed(root, name, kEffects);
}

}  // namespace game::looks
