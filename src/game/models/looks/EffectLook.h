#pragma once
// EffectLook: what each particle effect looks like: the emitters (sparks, stars, rings, puffs,
// glows, streaks) an effect object is dressed with, by its name — the car effects, the scene
// blasts and the race camera's overlays. Each family of effects has its look class beside this
// one (BoostEffectLook, PropEffectLook, RobotEffectLook, TrailEffectLook, BurstEffectLook,
// OverlayEffectLook), built with EffectParts.

#include <string_view>

namespace engine {
class Node;
}

namespace game::looks {

class EffectLook {
  public:
    // Adds the emitters of effect `name` under `root` (nothing for a name it does not know).
    static void Dress(engine::Node* root, std::string_view name);
};

}  // namespace game::looks
