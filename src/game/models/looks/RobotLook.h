#pragma once
// RobotLook: the five robot forms, one silhouette each, in their hero's colours: Pelor the
// balanced red fighter, Morwen the green heavy with wheel-track legs, Gadri the slim blue
// technician with a rear wing, Jolvo the orange brawler with huge fists and an engine in the
// chest, and Renbu the light purple bot with blade fins. Each limb is a mesh on its own node
// (Torso, Head, ArmL, ArmR, LegL, LegR), built round the node's pivot so the poses can swing it;
// the legs cast the blob shadow.

#include <array>
#include <memory>
#include <string_view>

namespace engine {
class Mesh;
class Node;
}  // namespace engine

namespace game::looks {

class RobotLook {
  public:
    // The parts, in the order of kPartNames.
    static constexpr std::array<std::string_view, 6> kPartNames = {"Torso", "Head", "ArmL",
                                                                   "ArmR",  "LegL", "LegR"};
    using Parts = std::array<std::shared_ptr<engine::Mesh>, 6>;

    // The shared part meshes of the robot form `name`, for a robot `height` units tall; all null
    // for a name that is no robot form.
    static const Parts& Get(std::string_view name, float height);
    // Triangles of all parts together.
    static int Triangles(const Parts& parts);
    // Dresses the robot model `robot` built for `name`; a robot already dressed is left as it is.
    static void Dress(engine::Node& robot, std::string_view name, float height);
};

}  // namespace game::looks
