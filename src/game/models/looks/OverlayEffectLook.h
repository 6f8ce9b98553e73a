#pragma once
// OverlayEffectLook: the emitters of the race camera's overlays: the speed lines and the lightning flash.

#include <string_view>

namespace engine {
class Node;
}

namespace game::looks {

class OverlayEffectLook {
  public:
    // Adds the emitters of effect `name` under `root`; false (and nothing added) for a name that
    // is not one of these effects.
    static bool Dress(engine::Node* root, std::string_view name);
};

}  // namespace game::looks
