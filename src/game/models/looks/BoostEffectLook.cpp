/*
 * Describes particle emitters for effects that ride on a car or robot, and picks the set by effect
 * name. Dress hands the name to DressNamed with the table at the bottom, whose entries point to
 * the functions that add emitters under the root. Wind is shared by the two speed-up effects. In
 * each description the fields follow the declaration order of the emitter struct, as C++20
 * designated initialisers require, and fields left out keep their defaults.
 */
#include "game/models/looks/BoostEffectLook.h"

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "game/models/looks/EffectParts.h"

namespace game::looks {

namespace {

using engine::Vec3;
using engine::Vec4;
using E = engine::EmitterShape;
using F = engine::ParticleFacing;
using S = engine::ParticleShape;

// Speed lines round a body, rushing back past it.
void Wind(engine::Node* root, const Vec3& at, float radius, const Vec4& color) {
    // Of the colour, only the alpha changes over a streak's life: the end colour reuses the given
    // red, green and blue, so white at 0.7 fades out without shifting hue. With rate per second
    // and lifetime in seconds, 30 times 0.2 keeps about 6 streaks alive.
    Add(root, "Wind",
        {.shape = S::Streak,
         .facing = F::Velocity,
         .rate = 30.f,
         .lifetime = 0.2f,
         .emitterShape = E::Shell,
         .radius = radius,
         .offset = at,
         .direction = {0.f, 0.f, -1.f},
         .speed = 24.f,
         .speedSpread = 6.f,
         .startSize = 0.12f,
         .endSize = 0.06f,
         .aspect = 2.f,
         .stretch = 0.05f,
         .startColor = color,
         .endColor = {color.r, color.g, color.b, 0.f},
         .fadeIn = 0.25f});
}

void SpeedUp(engine::Node* r) {
    // Twin exhaust flames, a blue afterburner streaming back and wind lines rushing past.
    for (float x : {-0.55f, 0.55f}) {
        // The loop value is both the sideways offset and the choice of name: -0.55 gives FlameL,
        // 0.55 gives FlameR, so the two emitters mirror each other.
        Add(r, x < 0.f ? "FlameL" : "FlameR",
            {.shape = S::Glow,
             .rate = 45.f,
             .lifetime = 0.22f,
             .offset = {x, 0.75f, -1.9f},
             .direction = {0.f, 0.1f, -1.f},
             .spreadAngle = 10.f,
             .speed = 7.f,
             .startSize = 1.25f,
             .endSize = 0.35f,
             .startColor = {1.f, 0.9f, 0.45f, 1.f},
             .endColor = {1.f, 0.3f, 0.05f, 0.f}});
    }
    // A streak covers about 32 times 0.16, or 5.1 units, before it dies, so speed and lifetime
    // together set the length of the trail.
    Add(r, "Trail",
        {.shape = S::Streak,
         .facing = F::Velocity,
         .rate = 40.f,
         .lifetime = 0.16f,
         .emitterShape = E::Disc,
         .radius = 0.9f,
         .offset = {0.f, 0.8f, -1.8f},
         .direction = {0.f, 0.f, -1.f},
         .speed = 32.f,
         .startSize = 0.35f,
         .endSize = 0.1f,
         .stretch = 0.06f,
         .startColor = {0.45f, 0.9f, 1.f, 0.9f},
         .endColor = {0.2f, 0.4f, 1.f, 0.f}});
    Wind(r, Vec3(0.f, 1.f, 0.6f), 1.9f, Vec4(1.f, 1.f, 1.f, 0.7f));
    // Nothing can touch the car meanwhile: it glows.
    Add(r, "Aura",
        {.shape = S::Glow,
         .burst = 1,
         .lifetime = 0.f,
         .offset = {0.f, 1.f, 0.f},
         .startSize = 5.5f,
         .endSize = 5.5f,
         .startColor = {1.f, 0.75f, 0.3f, 0.35f},
         .endColor = {1.f, 0.75f, 0.3f, 0.35f},
         .twinkle = 0.3f,
         .twinkleRate = 8.f});
}

void Mushroom(engine::Node* r) {
    Add(r, "Rise",
        {.shape = S::Star,
         .additive = false,
         .rate = 26.f,
         .lifetime = 0.9f,
         .emitterShape = E::Circle,
         .radius = 2.2f,
         .offset = {0.f, 0.2f, 0.f},
         .speed = 3.5f,
         .speedSpread = 1.f,
         .startSize = 0.55f,
         .endSize = 0.15f,
         .startColor = {0.6f, 1.f, 0.3f, 1.f},
         .endColor = {1.f, 0.95f, 0.4f, 0.f},
         .spin = 180.f,
         .randomRotation = true});
    // Rings lie flat and grow from 2 to 7 while fading; at 3 a second with a life of 0.7, about
    // two are visible at once.
    Add(r, "Rings",
        {.shape = S::Ring,
         .facing = F::Horizontal,
         .rate = 3.f,
         .lifetime = 0.7f,
         .offset = {0.f, 0.2f, 0.f},
         .speed = 2.5f,
         .startSize = 2.f,
         .endSize = 7.f,
         .startColor = {0.5f, 1.f, 0.4f, 0.9f},
         .endColor = {0.7f, 1.f, 0.5f, 0.f}});
    // Unlike the two emitters above, which work at a rate, the puff is a single burst of 10, and
    // its life of 0.8 fits in the 1 passed to Once.
    Add(r, "Puff",
        {.shape = S::Puff,
         .additive = false,
         .burst = 10,
         .lifetime = 0.8f,
         .emitterShape = E::Circle,
         .radius = 1.8f,
         .offset = {0.f, 0.4f, 0.f},
         .radialSpeed = 4.f,
         .drag = 3.f,
         .startSize = 1.f,
         .endSize = 2.2f,
         .startColor = {0.95f, 0.95f, 0.85f, 0.7f},
         .endColor = {0.95f, 0.95f, 0.85f, 0.f},
         .randomRotation = true},
        Once(1.f));
}

void ShapeSpeedUp(engine::Node* r) {
    // The robot's back jets: blue flames, a hot core and a trail.
    Add(r, "Jet",
        {.shape = S::Glow,
         .rate = 60.f,
         .lifetime = 0.22f,
         .offset = {0.f, 2.8f, -0.8f},
         .direction = {0.f, -0.25f, -1.f},
         .spreadAngle = 10.f,
         .speed = 9.f,
         .startSize = 1.7f,
         .endSize = 0.4f,
         .startColor = {0.5f, 0.85f, 1.f, 1.f},
         .endColor = {0.2f, 0.3f, 1.f, 0.f}});
    // A single particle with equal start and end size and colour, so just the twinkle varies it.
    // It sits 0.1 ahead of the jet's origin, covering the root of the flames.
    Add(r, "Core",
        {.shape = S::Glow,
         .burst = 1,
         .lifetime = 0.f,
         .offset = {0.f, 2.8f, -0.7f},
         .startSize = 2.f,
         .endSize = 2.f,
         .startColor = {0.85f, 0.95f, 1.f, 0.9f},
         .endColor = {0.85f, 0.95f, 1.f, 0.9f},
         .twinkle = 0.3f});
    Add(r, "Trail",
        {.shape = S::Streak,
         .facing = F::Velocity,
         .rate = 40.f,
         .lifetime = 0.18f,
         .emitterShape = E::Disc,
         .radius = 1.4f,
         .offset = {0.f, 2.6f, -1.f},
         .direction = {0.f, 0.f, -1.f},
         .speed = 32.f,
         .startSize = 0.45f,
         .endSize = 0.1f,
         .stretch = 0.06f,
         .startColor = {0.5f, 0.85f, 1.f, 0.85f},
         .endColor = {0.3f, 0.5f, 1.f, 0.f}});
    // Placed higher and wider than for the car, at height 2.4 against 1 and radius 2.4 against
    // 1.9, to surround the taller robot form.
    Wind(r, Vec3(0.f, 2.4f, 0.4f), 2.4f, Vec4(0.85f, 0.95f, 1.f, 0.7f));
}

// The effects of this family, by name.
const NamedEffect kEffects[] = {
    {"FX_wudijiasu01_hg", &SpeedUp},
    {"FX_bianda01_hg", &Mushroom},
    {"FX_pelorjiasu01_hg", &ShapeSpeedUp},
};

}  // namespace

bool BoostEffectLook::Dress(engine::Node* root, std::string_view name) {
    return DressNamed(root, name, kEffects);
}

}  // namespace game::looks
