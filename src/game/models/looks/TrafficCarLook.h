#pragma once
// TrafficCarLook: the road's other vehicles: five cars (a hatchback, a saloon, a taxi, a coupé
// and a bubble car) and four bigger ones (a delivery van, a bus, an ice-cream van and a box
// truck), in calm colours that never pass for a hero's; and, through ObstacleLook, the parked
// obstacles. Each vehicle is built to its trigger box (width, height, length along z), standing
// on the ground with its nose towards +z.

#include <memory>
#include <string_view>

#include "engine/Math.h"

namespace engine {
class Mesh;
class Node;
}  // namespace engine

namespace game::looks {

class TrafficCarLook {
  public:
    // The meshes of one vehicle or obstacle: its body and, for vehicles, one wheel.
    struct Meshes {
        std::shared_ptr<engine::Mesh> body;
        std::shared_ptr<engine::Mesh> wheel;
        // Triangles of the body and four wheels.
        int Triangles() const;
    };

    // The shared meshes of `name` built to `size`; empty for a name that is neither a traffic
    // vehicle nor an obstacle.
    static const Meshes& Get(std::string_view name, const engine::Vec3& size);
    // Dresses the shell node of a traffic vehicle or obstacle (model name + "che"): the body on
    // the shell, a wheel on each child whose name holds "lun". A shell already dressed is left
    // as it is.
    static void Dress(engine::Node& shell, std::string_view name, const engine::Vec3& size);
};

}  // namespace game::looks
