#pragma once
// BurstEffectLook: the emitters of the scene's one-off bursts: the blasts of a car, a bomb and a missile, the
// crash and the coin taken.

#include <string_view>

namespace engine {
class Node;
}

namespace game::looks {

class BurstEffectLook {
  public:
    // Adds the emitters of effect `name` under `root`; false (and nothing added) for a name that
    // is not one of these effects.
    static bool Dress(engine::Node* root, std::string_view name);
};

}  // namespace game::looks
