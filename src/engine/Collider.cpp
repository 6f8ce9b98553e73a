/*
 * Ties a box to the physics of its world and derives its world-space shape. Enabling registers the
 * collider; disabling, destruction of the component and the destructor all go through Leave. The
 * bounds and nearest-point queries build the box afresh from the node, so they follow its current
 * pose.
 */
#include "engine/Collider.h"

#include "engine/PhysicsWorld.h"
#include "engine/Rigidbody.h"
#include "engine/World.h"

namespace engine {

Collider::~Collider() {
    Leave();
}

void Collider::OnEnable() {
    if (World* w = world()) w->physics().Register(this);
}

void Collider::OnDisable() {
    Leave();
}

void Collider::OnDestroy() {
    Leave();
}

void Collider::Leave() {
    if (physics_) physics_->Unregister(this);
}

OrientedBox Collider::WorldBox() const {
    OrientedBox box;
    Node* n = node();
    // Without a node the box's own space is taken as world space, with the default axes.
    if (!n) {
        box.center = center;
        box.half = glm::abs(size) * 0.5f;
        return box;
    }
    Quat r = n->rotation();
    box.center = n->TransformPoint(center);
    box.axis[0] = r * kRight;
    box.axis[1] = r * kUp;
    box.axis[2] = r * kForward;
    // A negative scale must not give a negative extent: size 2 at scale −3 gives a half size of 3.
    box.half = glm::abs(size * n->lossyScale()) * 0.5f;
    return box;
}

Aabb Collider::bounds() const {
    return WorldBox().Bounds();
}

Vec3 Collider::ClosestPoint(const Vec3& point) const {
    return WorldBox().ClosestPoint(point);
}

Rigidbody* Collider::attachedRigidbody() const {
    return node() ? node()->GetComponentInParent<Rigidbody>() : nullptr;
}

}  // namespace engine
