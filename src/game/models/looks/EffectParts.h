#pragma once
// EffectParts: what every effect look builds with: how an emitter plays, and one emitter added on
// a child of the effect.

#include <span>
#include <string_view>

#include "engine/Math.h"
#include "engine/ParticleSystem.h"

namespace engine {
class Node;
}

namespace game::looks {

// How one emitter of an effect plays: looping until stopped, or once for `duration` seconds.
struct Play {
    bool loop = true;
    float duration = 1.f;
};
constexpr Play kLoop{true, 1.f};
inline Play Once(float seconds) {
    return {false, seconds};
}

// Adds one emitter on a child `part` of the effect `root`, turned by `euler` (degrees). Weak
// devices get half the particles; each emitter's seed comes from the effect's and the part's
// names, so an effect looks the same every time.
engine::ParticleSystem* Add(engine::Node* root, const char* part, engine::ParticleEmitter e,
                            Play play = kLoop, const engine::Vec3& euler = engine::Vec3(0.f));

// One effect of a family: its name and what dresses it.
struct NamedEffect {
    std::string_view name;
    void (*dress)(engine::Node* root);
};
// Dresses `root` as the effect of `effects` called `name`; false (nothing added) when there is none.
bool DressNamed(engine::Node* root, std::string_view name, std::span<const NamedEffect> effects);

}  // namespace game::looks
