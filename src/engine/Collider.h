#pragma once
// Collider: a box-shaped collision volume on a node, solid or a trigger. The box is given in the
// node's space (centre and size), so it follows the node's world position, rotation and scale.
// While active and enabled it belongs to its world's physics; trigger overlaps call
// OnTriggerEnter on the components of both nodes.

#include "engine/Component.h"
#include "engine/OrientedBox.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
  public:
    Collider() = default;
    ~Collider() override;

    // A trigger reports overlaps instead of being solid.
    bool isTrigger = false;
    // Centre of the box in the node's space.
    Vec3 center{0.f};
    // Size of the box in the node's space, before the node's world scale.
    Vec3 size{1.f};

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The box in world space as the node stands now.
    OrientedBox WorldBox() const;
    // Axis-aligned world bounds of the box.
    Aabb bounds() const;
    // The point of the box nearest to `point` (the point itself when inside).
    Vec3 ClosestPoint(const Vec3& point) const;
    // The body this collider moves with: the nearest Rigidbody on its node or an ancestor.
    Rigidbody* attachedRigidbody() const;
    // True while the collider takes part in trigger events and queries.
    bool InPhysics() const { return physics_ != nullptr; }

  private:
    friend class PhysicsWorld;
    void Leave();

    PhysicsWorld* physics_ = nullptr;
    int proxy_ = -1;
};

// The engine's colliders are boxes; the name game code looks for.
using BoxCollider = Collider;

}  // namespace engine
