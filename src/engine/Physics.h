#pragma once
// Physics: the game's shorthand for the current world's physics queries.

#include <limits>
#include <vector>

#include "engine/PhysicsWorld.h"

namespace engine {

class Physics {
  public:
    // Mask of every layer.
    static constexpr int AllLayers = Layers::kAllLayers;
    // Every layer except "Ignore Raycast"; what ray casts use unless told otherwise.
    static constexpr int DefaultRaycastLayers = Layers::kDefaultRaycastLayers;
    // Unbounded ray length.
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest collider along the ray (see PhysicsWorld::Raycast).
    static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                        int layerMask = DefaultRaycastLayers, RaycastHit* hit = nullptr,
                        QueryTriggers triggers = QueryTriggers::Collide);
    // The same, filling `hit`.
    static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction,
                                              float maxDistance = kInfinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider whose box touches the sphere.
    static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, int layerMask = AllLayers,
                                                QueryTriggers triggers = QueryTriggers::Collide);
    // Gravity of the current world, units/s².
    static Vec3 gravity();
    static void SetGravity(const Vec3& g);
};

}  // namespace engine
