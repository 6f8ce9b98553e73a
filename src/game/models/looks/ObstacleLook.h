#pragma once
// ObstacleLook: the things parked on the road: a striped barrier with warning lamps
// ("RoadBarrier") and a stack of cargo crates ("CargoCrates"), built to their trigger box
// (width, height, length along z) standing on the ground.

#include <memory>
#include <string_view>

#include "engine/Math.h"

namespace engine {
class Mesh;
}

namespace game::looks {

class ObstacleLook {
  public:
    // True for the names of the obstacles.
    static bool IsObstacle(std::string_view name);
    // The obstacle `name` built to `size`; null for a name that is no obstacle.
    static std::shared_ptr<engine::Mesh> Build(std::string_view name, const engine::Vec3& size);
};

}  // namespace game::looks
