/*
 * Builds the particle emitters for the effects that props put on a car, one builder function per
 * effect. Dress hands the root, the effect name and the kEffects table to DressNamed, and the
 * builder in the matching row hangs its named emitters under that root with Add. The builders
 * share no state, so each can be tuned on its own. Emitter settings are designated initialisers:
 * they must follow the order in which the fields are declared, and a field left out keeps its
 * default.
 */
#include "game/models/looks/PropEffectLook.h"

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "game/models/looks/EffectParts.h"

namespace game::looks {

namespace {

using engine::Vec4;
using E = engine::EmitterShape;
using F = engine::ParticleFacing;
using S = engine::ParticleShape;

// Bubble and Ripple share one centre and aspect, so the ripples stay concentric with the steady
// outline; move or reshape both together.
void Shield(engine::Node* r) {
    Add(r, "Bubble",
        {.shape = S::Ring,
         .burst = 1,
         .lifetime = 0.f,
         .offset = {0.f, 1.45f, 0.f},
         .startSize = 5.6f,
         .endSize = 5.6f,
         .aspect = 0.64f,
         .startColor = {0.35f, 0.85f, 1.f, 0.85f},
         .endColor = {0.35f, 0.85f, 1.f, 0.85f},
         .twinkle = 0.15f,
         .twinkleRate = 2.5f});
    // Grows from 3.8 to 5.7, just past the bubble's 5.6, and reaches zero alpha there, so a ripple
    // dissolves at the outline instead of popping off.
    Add(r, "Ripple",
        {.shape = S::Ring,
         .rate = 1.6f,
         .lifetime = 0.9f,
         .offset = {0.f, 1.45f, 0.f},
         .startSize = 3.8f,
         .endSize = 5.7f,
         .aspect = 0.64f,
         .startColor = {0.6f, 0.95f, 1.f, 0.6f},
         .endColor = {0.4f, 0.8f, 1.f, 0.f}});
    // At 9 a second and 0.6 s each, about five glints show at a time.
    Add(r, "Glint",
        {.shape = S::Star,
         .rate = 9.f,
         .lifetime = 0.6f,
         .emitterShape = E::Shell,
         .radius = 2.f,
         .offset = {0.f, 1.5f, 0.f},
         .startSize = 0.6f,
         .endSize = 0.1f,
         .startColor = {0.85f, 1.f, 1.f, 1.f},
         .endColor = {0.4f, 0.9f, 1.f, 0.f},
         .fadeIn = 0.2f,
         .spin = 90.f,
         .randomRotation = true});
}

// Each wave shrinks from 10 to 2 in one second; at 2.5 waves a second, two or three are closing in
// at once.
void Magnet(engine::Node* r) {
    // Rings closing in on the car and sparks spiralling in: everything is pulled towards it.
    Add(r, "Waves",
        {.shape = S::Ring,
         .facing = F::Horizontal,
         .rate = 2.5f,
         .lifetime = 1.f,
         .offset = {0.f, 0.3f, 0.f},
         .startSize = 10.f,
         .endSize = 2.f,
         .startColor = {1.f, 0.35f, 0.85f, 0.9f},
         .endColor = {1.f, 0.55f, 0.95f, 0.f},
         .fadeIn = 0.3f});
    // The inward speed covers 8 × 0.55 = 4.4 of the 4.8 radius, so a streak dies just short of the
    // centre. A lifetime above 0.6 s would carry it through and out the other side.
    Add(r, "Pull",
        {.shape = S::Streak,
         .facing = F::Velocity,
         .rate = 26.f,
         .lifetime = 0.55f,
         .emitterShape = E::Circle,
         .radius = 4.8f,
         .offset = {0.f, 1.f, 0.f},
         .radialSpeed = -8.f,
         .swirl = 110.f,
         .startSize = 0.22f,
         .endSize = 0.12f,
         .stretch = 0.06f,
         .startColor = {1.f, 0.45f, 0.9f, 1.f},
         .endColor = {0.85f, 0.6f, 1.f, 0.2f},
         .fadeIn = 0.3f});
    Add(r, "Core",
        {.shape = S::Glow,
         .burst = 1,
         .lifetime = 0.f,
         .offset = {0.f, 1.f, 0.f},
         .startSize = 4.f,
         .endSize = 4.f,
         .startColor = {1.f, 0.3f, 0.8f, 0.3f},
         .endColor = {1.f, 0.3f, 0.8f, 0.3f},
         .twinkle = 0.3f,
         .twinkleRate = 3.f});
}

// Short-lived bolts and sparks over a steady glow: the glow keeps the effect visible in the gaps
// between strikes.
void Lighting(engine::Node* r) {
    // Size times aspect is 1.6 × 6.5 = 10.4, and half of that is the 5.2 offset, so the bolt's
    // lower end meets the root's origin. Change the three together.
    Add(r, "Strike",
        {.shape = S::Bolt,
         .rate = 4.f,
         .lifetime = 0.14f,
         .offset = {0.f, 5.2f, 0.f},
         .startSize = 1.6f,
         .endSize = 1.6f,
         .aspect = 6.5f,
         .startColor = {0.75f, 0.88f, 1.f, 1.f},
         .endColor = {0.6f, 0.75f, 1.f, 0.4f}});
    Add(r, "Arcs",
        {.shape = S::Bolt,
         .rate = 16.f,
         .lifetime = 0.12f,
         .emitterShape = E::Sphere,
         .radius = 1.3f,
         .offset = {0.f, 1.2f, 0.f},
         .startSize = 0.8f,
         .endSize = 0.8f,
         .aspect = 3.f,
         .startColor = {0.7f, 0.85f, 1.f, 1.f},
         .endColor = {0.5f, 0.7f, 1.f, 0.3f},
         .randomRotation = true});
    // Gravity takes 14 × 0.35 = 4.9 off a spark's upward speed of 6 within its life, so even one
    // shot straight up slows but does not fall back.
    Add(r, "Sparks",
        {.shape = S::Spark,
         .facing = F::Velocity,
         .rate = 30.f,
         .lifetime = 0.35f,
         .emitterShape = E::Sphere,
         .radius = 1.f,
         .offset = {0.f, 0.9f, 0.f},
         .spreadAngle = 180.f,
         .speed = 6.f,
         .gravity = {0.f, -14.f, 0.f},
         .startSize = 0.14f,
         .endSize = 0.08f,
         .aspect = 1.5f,
         .stretch = 0.05f,
         .startColor = {0.8f, 0.92f, 1.f, 1.f},
         .endColor = {0.3f, 0.5f, 1.f, 0.f}});
    // Start and end values match, so the flicker comes from the twinkle alone.
    Add(r, "Glow",
        {.shape = S::Glow,
         .burst = 1,
         .lifetime = 0.f,
         .offset = {0.f, 1.1f, 0.f},
         .startSize = 5.f,
         .endSize = 5.f,
         .startColor = {0.45f, 0.65f, 1.f, 0.5f},
         .endColor = {0.45f, 0.65f, 1.f, 0.5f},
         .twinkle = 0.8f,
         .twinkleRate = 9.f});
}

void Vertigo(engine::Node* r) {
    // Stars circling above the driver's head.
    Add(r, "Stars",
        {.shape = S::Star,
         .additive = false,
         .burst = 5,
         .lifetime = 0.f,
         .emitterShape = E::Circle,
         .radius = 0.95f,
         .offset = {0.f, 2.75f, 0.f},
         .swirl = 280.f,
         .startSize = 0.85f,
         .endSize = 0.85f,
         .startColor = {1.f, 0.86f, 0.1f, 1.f},
         .endColor = {1.f, 0.86f, 0.1f, 1.f},
         .spin = 140.f});
    // Turns against the larger ring below it: 280 and -200 degrees a second make 480 between them,
    // so a twinkle passes the same star every 0.75 s.
    Add(r, "Twinkles",
        {.shape = S::Star,
         .burst = 3,
         .lifetime = 0.f,
         .emitterShape = E::Circle,
         .radius = 0.6f,
         .offset = {0.f, 3.05f, 0.f},
         .swirl = -200.f,
         .startSize = 0.38f,
         .endSize = 0.38f,
         .startColor = {1.f, 1.f, 1.f, 0.95f},
         .endColor = {1.f, 1.f, 1.f, 0.95f},
         .spin = 200.f,
         .twinkle = 0.4f,
         .twinkleRate = 6.f});
}

// All the emitters take the same one-shot play, which has to outlast the longest-lived particle.
void RandomProp(engine::Node* r) {
    // A prop box taken: a pop of gold and pink stars round a flash.
    const Play once = Once(1.2f);
    Add(r, "Flash",
        {.shape = S::Glow,
         .burst = 1,
         .lifetime = 0.3f,
         .offset = {0.f, 1.3f, 0.f},
         .startSize = 4.5f,
         .endSize = 1.f,
         .startColor = {1.f, 1.f, 0.8f, 0.9f},
         .endColor = {1.f, 0.9f, 0.5f, 0.f}},
        once);
    // Expands while the flash shrinks, and outlives it by 0.15 s.
    Add(r, "Ring",
        {.shape = S::Ring,
         .burst = 1,
         .lifetime = 0.45f,
         .offset = {0.f, 1.3f, 0.f},
         .startSize = 1.f,
         .endSize = 6.f,
         .startColor = {1.f, 0.9f, 0.4f, 1.f},
         .endColor = {1.f, 0.6f, 0.2f, 0.f}},
        once);
    // One emitter per colour pair, 16 stars in all; only the name and the colours differ.
    for (int i = 0; i < 2; ++i) {
        // With the full spread a star lives 0.85 + 0.2 = 1.05 s, inside the 1.2 s play. Raise that
        // too if stars are to last longer.
        Add(r, i == 0 ? "GoldStars" : "PinkStars",
            {.shape = S::Star,
             .additive = false,
             .burst = 8,
             .lifetime = 0.85f,
             .lifetimeSpread = 0.2f,
             .emitterShape = E::Sphere,
             .radius = 0.5f,
             .offset = {0.f, 1.4f, 0.f},
             .spreadAngle = 180.f,
             .speed = 7.f,
             .speedSpread = 2.f,
             .gravity = {0.f, -4.f, 0.f},
             .drag = 2.5f,
             .startSize = 0.75f,
             .endSize = 0.25f,
             .startColor = i == 0 ? Vec4(1.f, 0.85f, 0.2f, 1.f) : Vec4(1.f, 0.45f, 0.85f, 1.f),
             .endColor = i == 0 ? Vec4(1.f, 0.7f, 0.1f, 0.f) : Vec4(0.8f, 0.4f, 1.f, 0.f),
             .spin = 220.f,
             .randomRotation = true},
            once);
    }
}

// The effects of this family, by name.
const NamedEffect kEffects[] = {
    {"FX_hudun02", &Shield},       {"FX_citie01_hg", &Magnet},        {"FX_shandian01_hg", &Lighting},
    {"FX_xuanyun01_hg", &Vertigo}, {"FX_chidaoju01_hg", &RandomProp},
};

}  // namespace

// A new effect needs a builder and a row in kEffects; the row's string is the name callers must
// pass.
bool PropEffectLook::Dress(engine::Node* root, std::string_view name) {
    return DressNamed(root, name, kEffects);
}

}  // namespace game::looks
