/*
 * Describes one-shot particle bursts for explosions, crashes and coin pickups, chosen by effect
 * name. Dress passes the name to DressNamed with the table at the bottom; three entries call the
 * shared Blast with their own height, scale and colours, and the other two have functions of their
 * own. Each emitter fires a single burst and is given a Once whose time exceeds its particles'
 * lifetimes. Changing Blast therefore alters three effects together.
 */
#include "game/models/looks/BurstEffectLook.h"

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

// A fireball with smoke, sparks and a ground shock wave, `size` times the car blast's scale.
void Blast(engine::Node* root, const Vec3& at, float size, const Vec4& fire, const Vec4& smoke) {
    // Lengths and speeds are multiplied by size while lifetimes, gravity and drag are not, so a
    // smaller blast keeps the same timing. At size 0.7 the flash goes from 6.3 to 2.8.
    Add(root, "Flash",
        {.shape = S::Glow,
         .burst = 1,
         .lifetime = 0.28f,
         .offset = at,
         .startSize = 9.f * size,
         .endSize = 4.f * size,
         .startColor = {1.f, 0.97f, 0.85f, 1.f},
         .endColor = {1.f, 0.7f, 0.3f, 0.f}},
        Once(1.9f));
    // The smoke outlasts the rest and so sets the least time Once may have: 0.06 delay plus 1.3,
    // lengthened by a spread of 0.25, still ends before 1.9. Its positive gravity in y makes it
    // drift upwards.
    Add(root, "Smoke",
        {.shape = S::Puff,
         .additive = false,
         .burst = 14,
         .delay = 0.06f,
         .lifetime = 1.3f,
         .lifetimeSpread = 0.25f,
         .emitterShape = E::Sphere,
         .radius = 1.f * size,
         .offset = at,
         .spreadAngle = 180.f,
         .speed = 4.f * size,
         .speedSpread = 1.5f * size,
         .gravity = {0.f, 2.5f, 0.f},
         .drag = 2.2f,
         .startSize = 2.2f * size,
         .endSize = 4.6f * size,
         .sizeSpread = 0.25f,
         .startColor = smoke,
         .endColor = {0.55f, 0.53f, 0.5f, 0.f},
         .fadeIn = 0.08f,
         .randomRotation = true},
        Once(1.9f));
    // Turning additive blending off lets the caller's fire colour show as given instead of adding
    // up to white where the 14 puffs overlap.
    Add(root, "Fire",
        {.shape = S::Puff,
         .additive = false,
         .burst = 14,
         .lifetime = 0.6f,
         .lifetimeSpread = 0.3f,
         .emitterShape = E::Sphere,
         .radius = 0.8f * size,
         .offset = at,
         .spreadAngle = 180.f,
         .speed = 6.f * size,
         .speedSpread = 2.f * size,
         .gravity = {0.f, 3.f, 0.f},
         .drag = 3.f,
         .startSize = 2.6f * size,
         .endSize = 3.4f * size,
         .sizeSpread = 0.3f,
         .startColor = fire,
         .endColor = {0.75f, 0.2f, 0.05f, 0.f},
         .randomRotation = true},
        Once(1.9f));
    Add(root, "Heat",
        {.shape = S::Glow,
         .burst = 6,
         .lifetime = 0.5f,
         .lifetimeSpread = 0.3f,
         .emitterShape = E::Sphere,
         .radius = 1.f * size,
         .offset = at,
         .startSize = 4.f * size,
         .endSize = 2.f * size,
         .startColor = {1.f, 0.7f, 0.25f, 0.9f},
         .endColor = {1.f, 0.3f, 0.05f, 0.f}},
        Once(1.9f));
    // Launched in a wide cone round straight up, then pulled down by a gravity of -16, so the
    // sparks arc instead of flying straight.
    Add(root, "Sparks",
        {.shape = S::Spark,
         .facing = F::Velocity,
         .burst = 36,
         .lifetime = 0.75f,
         .lifetimeSpread = 0.3f,
         .emitterShape = E::Sphere,
         .radius = 0.5f * size,
         .offset = at,
         .direction = {0.f, 1.f, 0.f},
         .spreadAngle = 110.f,
         .speed = 16.f * size,
         .speedSpread = 6.f * size,
         .gravity = {0.f, -16.f, 0.f},
         .drag = 1.2f,
         .startSize = 0.26f * size,
         .endSize = 0.14f * size,
         .aspect = 1.5f,
         .stretch = 0.05f,
         .startColor = {1.f, 0.92f, 0.5f, 1.f},
         .endColor = {1.f, 0.35f, 0.05f, 0.f}},
        Once(1.9f));
    // The height is fixed at 0.25 rather than taken from at, so the ring spreads just above the
    // root's zero level however high the fireball is; x and z still follow it. At size 0.8 it
    // grows from 1.6 to 10.4.
    Add(root, "Shock",
        {.shape = S::Ring,
         .facing = F::Horizontal,
         .burst = 1,
         .lifetime = 0.45f,
         .offset = Vec3(at.x, 0.25f, at.z),
         .startSize = 2.f * size,
         .endSize = 13.f * size,
         .startColor = {1.f, 0.8f, 0.45f, 0.95f},
         .endColor = {1.f, 0.45f, 0.15f, 0.f}},
        Once(1.9f));
}

void Coin(engine::Node* r) {
    // One value serves the three emitters, so they share the same play time of 2, well above the
    // longest life of 0.5 with its spread of 0.2.
    const Play once = Once(2.f);
    Add(r, "Flash",
        {.shape = S::Glow,
         .burst = 1,
         .lifetime = 0.25f,
         .offset = {0.f, 1.f, 0.f},
         .startSize = 3.2f,
         .endSize = 0.8f,
         .startColor = {1.f, 0.95f, 0.6f, 1.f},
         .endColor = {1.f, 0.8f, 0.3f, 0.f}},
        once);
    Add(r, "Ring",
        {.shape = S::Ring,
         .burst = 1,
         .lifetime = 0.3f,
         .offset = {0.f, 1.f, 0.f},
         .startSize = 0.8f,
         .endSize = 3.6f,
         .startColor = {1.f, 0.88f, 0.35f, 1.f},
         .endColor = {1.f, 0.7f, 0.2f, 0.f}},
        once);
    Add(r, "Sparkle",
        {.shape = S::Star,
         .additive = false,
         .burst = 8,
         .lifetime = 0.5f,
         .lifetimeSpread = 0.2f,
         .emitterShape = E::Sphere,
         .radius = 0.4f,
         .offset = {0.f, 1.f, 0.f},
         .spreadAngle = 180.f,
         .speed = 5.f,
         .drag = 3.f,
         .startSize = 0.8f,
         .endSize = 0.2f,
         .startColor = {1.f, 0.92f, 0.3f, 1.f},
         .endColor = {1.f, 0.7f, 0.1f, 0.f},
         .spin = 200.f,
         .randomRotation = true},
        once);
}

void Crash(engine::Node* r) {
    // A quick impact: white flash, a few cartoon stars, sparks and a puff.
    const Play once = Once(2.f);
    // No offset is given for this effect's emitters, so they keep the default one, and where the
    // impact appears depends on the placement of the node passed in.
    Add(r, "Flash",
        {.shape = S::Glow,
         .burst = 1,
         .lifetime = 0.35f,
         .startSize = 7.f,
         .endSize = 3.f,
         .startColor = {1.f, 1.f, 0.9f, 1.f},
         .endColor = {1.f, 0.8f, 0.35f, 0.f}},
        once);
    Add(r, "Fire",
        {.shape = S::Glow,
         .burst = 5,
         .lifetime = 0.45f,
         .lifetimeSpread = 0.2f,
         .emitterShape = E::Sphere,
         .radius = 0.6f,
         .spreadAngle = 180.f,
         .speed = 3.f,
         .drag = 3.f,
         .startSize = 2.4f,
         .endSize = 1.2f,
         .startColor = {1.f, 0.7f, 0.25f, 0.9f},
         .endColor = {0.9f, 0.3f, 0.1f, 0.f}},
        once);
    Add(r, "Stars",
        {.shape = S::Star,
         .additive = false,
         .burst = 5,
         .lifetime = 0.45f,
         .spreadAngle = 180.f,
         .speed = 6.f,
         .drag = 4.f,
         .startSize = 1.1f,
         .endSize = 0.4f,
         .startColor = {1.f, 0.9f, 0.25f, 1.f},
         .endColor = {1.f, 0.6f, 0.1f, 0.f},
         .spin = 300.f,
         .randomRotation = true},
        once);
    Add(r, "Sparks",
        {.shape = S::Spark,
         .facing = F::Velocity,
         .burst = 16,
         .lifetime = 0.35f,
         .lifetimeSpread = 0.3f,
         .spreadAngle = 180.f,
         .speed = 14.f,
         .speedSpread = 4.f,
         .gravity = {0.f, -14.f, 0.f},
         .startSize = 0.2f,
         .endSize = 0.12f,
         .aspect = 1.5f,
         .stretch = 0.04f,
         .startColor = {1.f, 0.95f, 0.7f, 1.f},
         .endColor = {1.f, 0.5f, 0.1f, 0.f}},
        once);
    // Grows from 1 to 2 while fading and outlives the flash and sparks, at 0.6 against 0.35, so a
    // wisp remains after the impact.
    Add(r, "Puff",
        {.shape = S::Puff,
         .additive = false,
         .burst = 4,
         .lifetime = 0.6f,
         .emitterShape = E::Sphere,
         .radius = 0.4f,
         .spreadAngle = 180.f,
         .speed = 2.f,
         .drag = 3.f,
         .startSize = 1.f,
         .endSize = 2.f,
         .startColor = {0.75f, 0.73f, 0.7f, 0.6f},
         .endColor = {0.8f, 0.78f, 0.75f, 0.f},
         .randomRotation = true},
        once);
}

// The effects of this family, by name.
const NamedEffect kEffects[] = {
    {"FX_baozha01_hg",
     [](engine::Node* root) {
         // A lambda without captures fits Blast's extra arguments to the same one-parameter form
         // as Crash and Coin. The scale of 0.8 turns the flash's 9 units into 7.2.
         Blast(root, Vec3(0.f, 1.3f, 0.f), 0.8f, Vec4(1.f, 0.8f, 0.35f, 1.f),
               Vec4(0.4f, 0.38f, 0.36f, 0.85f));
     }},
    {"FX_baozha02_hg",
     [](engine::Node* root) {
         // At size 1 the numbers in Blast apply unchanged.
         Blast(root, Vec3(0.f, 1.2f, 0.f), 1.f, Vec4(1.f, 0.75f, 0.3f, 1.f), Vec4(0.3f, 0.28f, 0.27f, 0.9f));
     }},
    {"FX_daodan02_hg",
     [](engine::Node* root) {
         // The smallest and lowest of the three: its fire starts within a radius of 0.56 at height
         // 0.8.
         Blast(root, Vec3(0.f, 0.8f, 0.f), 0.7f, Vec4(1.f, 0.85f, 0.5f, 1.f),
               Vec4(0.45f, 0.43f, 0.42f, 0.8f));
     }},
    {"explosion", &Crash},
    {"FX_jinbi01_hg", &Coin},
};

}  // namespace

bool BurstEffectLook::Dress(engine::Node* root, std::string_view name) {
    return DressNamed(root, name, kEffects);
}

}  // namespace game::looks
