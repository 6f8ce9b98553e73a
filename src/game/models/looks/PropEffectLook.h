#pragma once
// PropEffectLook: the emitters of what the props do to a car: the shield, the magnet, the lightning strike,
// the stun and the prop box taken.

#include <string_view>

namespace engine {
class Node;
}

namespace game::looks {

class PropEffectLook {
  public:
    // Adds the emitters of effect `name` under `root`; false (and nothing added) for a name that
    // is not one of these effects.
    static bool Dress(engine::Node* root, std::string_view name);
};

}  // namespace game::looks
