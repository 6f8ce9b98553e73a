/*
 * Wraps the physics world's ray cast as a SurfaceRay.
 */
#include "game/track/SurfaceRay.h"

#include <limits>

#include "engine/PhysicsWorld.h"
#include "engine/World.h"

namespace game {

// The returned function holds the world by reference, so it must not outlive that world; the layer
// mask is copied.
SurfaceRay PhysicsSurfaceRay(engine::World& world, int layerMask) {
    return [&world, layerMask](const engine::Vec3& origin,
                               const engine::Vec3& direction) -> std::optional<engine::Vec3> {
        engine::RaycastHit hit;
        if (!world.physics().Raycast(origin, direction, std::numeric_limits<float>::infinity(), layerMask,
                                     &hit))
            return std::nullopt;
        return hit.point;
    };
}

}  // namespace game
