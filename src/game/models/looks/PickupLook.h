#pragma once
// PickupLook: the road pickups of "ItemPool": small and big gold coins with a raised star, the
// speckled colour egg, the prop box (a blue crate with a glowing "?" on every side), the fixed
// props (a glowing crystal round the emblem of the prop they give) and the speed pad (glowing
// chevrons flat on the road). The look goes on the template's "Box" child, which the prop box
// hides and shows, with its glowing part on a child "Glow"; coins, eggs, boxes and props turn
// and bob there (PickupSpin). The tutorial trigger has no look: the player never sees it.

#include <memory>
#include <string_view>

namespace engine {
class Mesh;
class Node;
}  // namespace engine

namespace game::looks {

class PickupLook {
  public:
    // How a pickup moves on the road.
    struct Motion {
        // Degrees per second about the vertical axis (0: still).
        float spin = 0.f;
        // Units up and down, and seconds per bob.
        float bob = 0.f;
        float bobSeconds = 1.6f;
    };
    // The meshes of one pickup.
    struct Meshes {
        // Lit, on "Box"; null for a pickup without a look.
        std::shared_ptr<engine::Mesh> body;
        // Unlit, on "Box/Glow"; may be null.
        std::shared_ptr<engine::Mesh> glow;
        // The glowing part is blended (the fixed props' crystal).
        bool glowTransparent = false;
        Motion motion;
        // Triangles of both meshes.
        int Triangles() const;
    };

    // The shared meshes of the pickup template `name`; empty for a template without a look.
    static const Meshes& Get(std::string_view name);
    // Dresses the pickup template `root` built for `name` (its child "Box" gets the look); a
    // pickup already dressed is left as it is.
    static void Dress(engine::Node& root, std::string_view name);
};

}  // namespace game::looks
