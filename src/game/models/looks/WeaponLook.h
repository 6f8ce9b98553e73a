#pragma once
// WeaponLook: the meshes of the weapons a car fires or carries: the banana peel lying on the
// road, the fire balls orbiting their car, the air-strike bomb, the boxing gloves, the lightning
// bolt shooting up from its car, the mortar mine, the homing missile, the dust of the giant
// car's stomp and the green and red shells. Each mesh goes on the weapon's named look node, so
// the behaviours that orbit, jab, spin and hide those nodes move the look with them. Fire and
// lightning are drawn unlit: they glow. Also the shapes the fixed-prop pickups show as emblems.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Mesh;
class Node;
}  // namespace engine

namespace game::looks {

class WeaponLook {
  public:
    // One dressed part: the look node's name, its mesh and how it is drawn.
    struct Part {
        std::string_view node;
        std::shared_ptr<engine::Mesh> mesh;
        bool unlit = false;
        bool transparent = false;
        bool shadow = false;
    };

    // The parts of weapon `name` (the same meshes for every copy); empty for a name that is no
    // weapon.
    static const std::vector<Part>& Get(std::string_view name);
    // Triangles of the whole weapon as dressed (a part used on several nodes counts each time).
    static int Triangles(std::string_view name);
    // Dresses the weapon model `root` built for `name`; a weapon already dressed is left as it is.
    static void Dress(engine::Node& root, std::string_view name);

    // Shapes shared with the pickups, each placed by `at` (the model's own frame, nose along +z).
    static void AddMissileShape(engine::Mesh& mesh, const engine::Mat4& at);
    static void AddShellShape(engine::Mesh& mesh, const engine::Mat4& at, const engine::Vec4& paint);
    static void AddBoltShape(engine::Mesh& mesh, const engine::Mat4& at);
};

}  // namespace game::looks
