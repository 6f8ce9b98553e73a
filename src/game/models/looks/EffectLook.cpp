#include "game/models/looks/EffectLook.h"

#include <cstdint>

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "game/models/EffectModels.h"
#include "game/models/ModelParts.h"
#include "game/services/QualitySetting.h"

namespace game::looks {

namespace {

using engine::ParticleEmitter;
using engine::Vec3;
using engine::Vec4;
using E = engine::EmitterShape;
using F = engine::ParticleFacing;
using S = engine::ParticleShape;

uint32_t SeedOf(std::string_view a, std::string_view b) {
    uint32_t h = 2166136261u;
    for (std::string_view s : {a, std::string_view("/"), b})
        for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

// How one emitter of an effect plays: looping until stopped, or once for `duration` seconds.
struct Play {
    bool loop = true;
    float duration = 1.f;
};
constexpr Play kLoop{true, 1.f};
Play Once(float seconds) {
    return {false, seconds};
}

// Adds one emitter on a child `part` of the effect `root`, turned by `euler` (degrees). Weak
// devices get half the particles.
engine::ParticleSystem* Add(engine::Node* root, const char* part, ParticleEmitter e, Play play = kLoop,
                            const Vec3& euler = Vec3(0.f)) {
    engine::Node* n = modelparts::Part(root, part);
    n->SetLocalEulerAngles(euler);
    auto* ps = n->AddComponent<engine::ParticleSystem>();
    if (QualitySetting::deviceQualityLevel == DeviceQualityLevel::Low) {
        if (e.burst > 1) e.burst = (e.burst + 1) / 2;
        e.rate *= 0.5f;
    }
    e.seed = SeedOf(root->name(), part);
    ps->emitter = e;
    ps->loop = play.loop;
    ps->duration = play.duration;
    ps->playOnAwake = root->GetComponent<engine::ParticleSystem>() &&
                      root->GetComponent<engine::ParticleSystem>()->playOnAwake;
    return ps;
}

// A fireball with smoke, sparks and a ground shock wave, `size` times the car blast's scale.
void Blast(engine::Node* root, const Vec3& at, float size, const Vec4& fire, const Vec4& smoke) {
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

// Speed lines round a body, rushing back past it.
void Wind(engine::Node* root, const Vec3& at, float radius, const Vec4& color) {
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

void Lighting(engine::Node* r) {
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
    Wind(r, Vec3(0.f, 2.4f, 0.4f), 2.4f, Vec4(0.85f, 0.95f, 1.f, 0.7f));
}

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
    for (int i = 0; i < 2; ++i) {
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

void Attack(engine::Node* r) {
    // The hero's blow on the change back: a double shock wave, a flash and a fountain of sparks.
    const Play once = Once(1.8f);
    for (int i = 0; i < 2; ++i)
        Add(r, i == 0 ? "Shock" : "Shock2",
            {.shape = S::Ring,
             .facing = F::Horizontal,
             .burst = 1,
             .delay = 0.22f * static_cast<float>(i),
             .lifetime = 0.6f,
             .offset = {0.f, 0.3f, 0.f},
             .startSize = 2.f,
             .endSize = 13.f,
             .startColor = {1.f, 0.65f, 0.2f, 1.f},
             .endColor = {1.f, 0.3f, 0.1f, 0.f}},
            once);
    Add(r, "Blast",
        {.shape = S::Glow,
         .burst = 1,
         .lifetime = 0.4f,
         .offset = {0.f, 1.5f, 0.f},
         .startSize = 7.f,
         .endSize = 3.f,
         .startColor = {1.f, 0.9f, 0.55f, 1.f},
         .endColor = {1.f, 0.4f, 0.1f, 0.f}},
        once);
    Add(r, "Sparks",
        {.shape = S::Spark,
         .facing = F::Velocity,
         .burst = 40,
         .lifetime = 0.7f,
         .lifetimeSpread = 0.3f,
         .emitterShape = E::Sphere,
         .radius = 0.8f,
         .offset = {0.f, 1.2f, 0.f},
         .spreadAngle = 100.f,
         .speed = 14.f,
         .speedSpread = 5.f,
         .gravity = {0.f, -12.f, 0.f},
         .drag = 1.5f,
         .startSize = 0.24f,
         .endSize = 0.12f,
         .aspect = 1.5f,
         .stretch = 0.06f,
         .startColor = {1.f, 0.92f, 0.45f, 1.f},
         .endColor = {1.f, 0.3f, 0.05f, 0.f}},
        once);
    Add(r, "Embers",
        {.shape = S::Glow,
         .burst = 16,
         .lifetime = 1.3f,
         .lifetimeSpread = 0.3f,
         .emitterShape = E::Sphere,
         .radius = 2.f,
         .offset = {0.f, 1.f, 0.f},
         .speed = 2.f,
         .startSize = 0.45f,
         .endSize = 0.15f,
         .startColor = {1.f, 0.6f, 0.15f, 1.f},
         .endColor = {1.f, 0.3f, 0.05f, 0.f},
         .twinkle = 0.5f},
        once);
}

void AttackBoBi(engine::Node* r) {
    // The third hero's change back: a purple puff of magic with stars spiralling up.
    const Play once = Once(1.8f);
    Add(r, "Smoke",
        {.shape = S::Puff,
         .additive = false,
         .burst = 12,
         .lifetime = 1.f,
         .lifetimeSpread = 0.2f,
         .emitterShape = E::Sphere,
         .radius = 1.2f,
         .offset = {0.f, 1.2f, 0.f},
         .spreadAngle = 180.f,
         .speed = 4.f,
         .drag = 3.f,
         .startSize = 1.6f,
         .endSize = 3.2f,
         .startColor = {0.72f, 0.5f, 0.95f, 0.85f},
         .endColor = {0.9f, 0.8f, 1.f, 0.f},
         .randomRotation = true},
        once);
    Add(r, "Flash",
        {.shape = S::Glow,
         .burst = 1,
         .lifetime = 0.35f,
         .offset = {0.f, 1.3f, 0.f},
         .startSize = 6.f,
         .endSize = 2.f,
         .startColor = {1.f, 0.8f, 1.f, 1.f},
         .endColor = {0.8f, 0.5f, 1.f, 0.f}},
        once);
    Add(r, "Ring",
        {.shape = S::Ring,
         .burst = 1,
         .lifetime = 0.5f,
         .offset = {0.f, 1.3f, 0.f},
         .startSize = 1.f,
         .endSize = 7.f,
         .startColor = {0.9f, 0.6f, 1.f, 1.f},
         .endColor = {0.7f, 0.4f, 1.f, 0.f}},
        once);
    Add(r, "Swirl",
        {.shape = S::Star,
         .additive = false,
         .burst = 18,
         .lifetime = 1.2f,
         .emitterShape = E::Circle,
         .radius = 2.f,
         .offset = {0.f, 0.5f, 0.f},
         .speed = 3.f,
         .swirl = 300.f,
         .startSize = 0.65f,
         .endSize = 0.2f,
         .startColor = {0.95f, 0.6f, 1.f, 1.f},
         .endColor = {0.5f, 0.35f, 1.f, 0.f},
         .spin = 180.f},
        once);
}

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

void Coin(engine::Node* r) {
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

}  // namespace

void EffectLook::Dress(engine::Node* root, std::string_view name) {
    if (name == "FX_wudijiasu01_hg") SpeedUp(root);
    if (name == "FX_hudun02") Shield(root);
    if (name == "FX_citie01_hg") Magnet(root);
    if (name == "FX_shandian01_hg") Lighting(root);
    if (name == "FX_xuanyun01_hg") Vertigo(root);
    if (name == "FX_bianda01_hg") Mushroom(root);
    if (name == "FX_pelorjiasu01_hg") ShapeSpeedUp(root);
    if (name == "FX_chidaoju01_hg") RandomProp(root);
    if (name == "FX_pelorgongji_hg") Attack(root);
    if (name == "FX_bobibianshen01") AttackBoBi(root);
    if (name == "FX_baozha01_hg")
        Blast(root, Vec3(0.f, 1.3f, 0.f), 0.8f, Vec4(1.f, 0.8f, 0.35f, 1.f), Vec4(0.4f, 0.38f, 0.36f, 0.85f));
    if (name == "FX_taihen01") RunDust(root);
    if (name == "FX_huohua02") RunSparks(root);
    if (name == "FX_jinbi01_hg") Coin(root);
    if (name == "FX_baozha02_hg")
        Blast(root, Vec3(0.f, 1.2f, 0.f), 1.f, Vec4(1.f, 0.75f, 0.3f, 1.f), Vec4(0.3f, 0.28f, 0.27f, 0.9f));
    if (name == "FX_daodan02_hg")
        Blast(root, Vec3(0.f, 0.8f, 0.f), 0.7f, Vec4(1.f, 0.85f, 0.5f, 1.f), Vec4(0.45f, 0.43f, 0.42f, 0.8f));
    if (name == "explosion") Crash(root);
    if (name == EffectModels::kSpeedUpOverlay) SpeedLines(root);
    if (name == EffectModels::kLightingOverlay) LightingFlash(root);
}

}  // namespace game::looks
