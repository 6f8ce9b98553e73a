#pragma once
// SurfaceRay: how the authoring tools ask where a ray meets the road's surface. The level tools
// bind it to whatever geometry they snap to: the world's colliders, a height field, a test plane.

#include <functional>
#include <optional>

#include "engine/Layers.h"
#include "engine/Math.h"

namespace engine {
class World;
}

namespace game {

// The nearest hit of a ray from `origin` along the unit vector `direction`, if any.
using SurfaceRay =
    std::function<std::optional<engine::Vec3>(const engine::Vec3& origin, const engine::Vec3& direction)>;

// Unbounded ray casts against the colliders of `world` on the layers of `layerMask`.
SurfaceRay PhysicsSurfaceRay(engine::World& world, int layerMask = engine::Layers::kDefaultRaycastLayers);

}  // namespace game
