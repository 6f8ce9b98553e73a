#pragma once
// RobotEffectLook: the emitters of the robot form's attack and its change of form.

#include <string_view>

namespace engine {
class Node;
}

namespace game::looks {

class RobotEffectLook {
  public:
    // Adds the emitters of effect `name` under `root`; false (and nothing added) for a name that
    // is not one of these effects.
    static bool Dress(engine::Node* root, std::string_view name);
};

}  // namespace game::looks
