#pragma once
// BoostEffectLook: the emitters of the boosts on a car: the speed-up skill, the robot form's speed-up and the
// mushroom.

#include <string_view>

namespace engine {
class Node;
}

namespace game::looks {

class BoostEffectLook {
  public:
    // Adds the emitters of effect `name` under `root`; false (and nothing added) for a name that
    // is not one of these effects.
    static bool Dress(engine::Node* root, std::string_view name);
};

}  // namespace game::looks
