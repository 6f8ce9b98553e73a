#pragma once
// HeroCarLook: puts the meshes on a hero car's node tree: the kart body on the body node (model
// name + "che", casting the car's blob shadow), the driver on the driver's first child and a
// wheel on each node whose name holds "lun", so the wheels spin and steer with their nodes.
// The meshes are built once per hero and shared by every copy of the car.

#include <memory>
#include <string_view>

namespace engine {
class Mesh;
class Node;
}  // namespace engine

namespace game::looks {

class HeroCarLook {
  public:
    // The meshes of one hero car.
    struct Meshes {
        std::shared_ptr<engine::Mesh> body;
        std::shared_ptr<engine::Mesh> driver;
        std::shared_ptr<engine::Mesh> wheel;
        // Triangles of the whole car: body, driver and four wheels.
        int Triangles() const;
    };

    // The shared meshes of the hero car `name`; empty for a name that is no hero car.
    static const Meshes& Get(std::string_view name);
    // Dresses the car model `car` built for `name`; a car already dressed is left as it is.
    static void Dress(engine::Node& car, std::string_view name);
};

}  // namespace game::looks
