#pragma once
// TrailEffectLook: the emitters of what a running car leaves behind: the dust trail and the sparks.

#include <string_view>

namespace engine {
class Node;
}

namespace game::looks {

class TrailEffectLook {
  public:
    // Adds the emitters of effect `name` under `root`; false (and nothing added) for a name that
    // is not one of these effects.
    static bool Dress(engine::Node* root, std::string_view name);
};

}  // namespace game::looks
