/*
 * Builds two short burst effects from layered particle emitters and picks between them by name.
 * Each builder makes one Play value and hands it to every Add call, so all layers of an effect
 * share the same playback setting. The layers emit by burst and fade to zero alpha, so they vanish
 * smoothly instead of popping out. The name table ties each effect name to its builder, and Dress
 * passes that table to the shared look-up.
 */
#include "game/models/looks/RobotEffectLook.h"

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "game/models/looks/EffectParts.h"

namespace game::looks {

namespace {

using E = engine::EmitterShape;
using F = engine::ParticleFacing;
using S = engine::ParticleShape;

void Attack(engine::Node* r) {
    // The hero's blow on the change back: a double shock wave, a flash and a fountain of sparks.
    const Play once = Once(1.8f);
    // The delay is 0.22 times the index, so the first ring starts at 0 and the second at 0.22.
    // With a lifetime of 0.6 both are visible from 0.22 to 0.6, and the second is gone by 0.82.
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
    // Velocity facing with stretch draws each spark as a streak along its path; drag slows the
    // fast start while gravity bends the paths back down.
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
    // The longest-lived layer: 1.3 plus a spread of 0.3 comes to 1.6, still below the 1.8 given to
    // Once. Keep that margin when lengthening a lifetime.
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
    // Additive blending is off because overlapping puffs would otherwise add up towards white and
    // lose the purple.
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
    // Shares the flash's centre at height 1.3 and grows from 1 to 7 while the flash shrinks. No
    // facing is set, unlike the flat shock rings of Attack.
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

// The effects of this family, by name.
const NamedEffect kEffects[] = {
    {"FX_pelorgongji_hg", &Attack},
    {"FX_bobibianshen01", &AttackBoBi},
};

}  // namespace

bool RobotEffectLook::Dress(engine::Node* root, std::string_view name) {
    // A new effect needs a builder taking the node and a row in kEffects; the result of DressNamed
    // is returned unchanged.
    return DressNamed(root, name, kEffects);
}

}  // namespace game::looks
