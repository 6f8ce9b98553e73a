/*
 * Adds particle emitters to child nodes of an effect, adapting each to the device and the root's
 * settings, and picks an effect's dressing function from a table by name.
 */
#include "game/models/looks/EffectParts.h"

#include <cstdint>
#include <string_view>

#include "engine/Node.h"
#include "game/models/ModelParts.h"
#include "game/services/QualitySetting.h"

namespace game::looks {

namespace {

// Hashes a, a slash and b in turn; the slash keeps the pairs (ab, c) and (a, bc) from giving the
// same input.
uint32_t SeedOf(std::string_view a, std::string_view b) {
    uint32_t h = 2166136261u;
    for (std::string_view s : {a, std::string_view("/"), b})
        for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

}  // namespace

engine::ParticleSystem* Add(engine::Node* root, const char* part, engine::ParticleEmitter e, Play play,
                            const engine::Vec3& euler) {
    engine::Node* n = modelparts::Part(root, part);
    n->SetLocalEulerAngles(euler);
    auto* ps = n->AddComponent<engine::ParticleSystem>();
    if (QualitySetting::deviceQualityLevel == DeviceQualityLevel::Low) {
        // Rounds up, so a burst of 5 becomes 3 and a burst of 1 is kept.
        if (e.burst > 1) e.burst = (e.burst + 1) / 2;
        e.rate *= 0.5f;
    }
    e.seed = SeedOf(root->name(), part);
    ps->emitter = e;
    ps->loop = play.loop;
    ps->duration = play.duration;
    // The flag follows the root's own particle system and is false when the root has none.
    ps->playOnAwake = root->GetComponent<engine::ParticleSystem>() &&
                      root->GetComponent<engine::ParticleSystem>()->playOnAwake;
    return ps;
}

bool DressNamed(engine::Node* root, std::string_view name, std::span<const NamedEffect> effects) {
    for (const NamedEffect& effect : effects) {
        if (effect.name == name) {
            effect.dress(root);
            return true;
        }
    }
    return false;
}

}  // namespace game::looks
