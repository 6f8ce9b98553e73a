#pragma once
// SurfaceRay: how the authoring tools ask where a ray meets the road's surface. The level tools
// bind it to whatever geometry they snap to (the physics ray cast, a height field, a test plane).

#include <functional>
#include <optional>

#include "engine/Math.h"

namespace game {

// The nearest hit of a ray from `origin` along the unit vector `direction`, if any.
using SurfaceRay =
    std::function<std::optional<engine::Vec3>(const engine::Vec3& origin, const engine::Vec3& direction)>;

}  // namespace game
