/*
 * Holds a body's velocities and pending acceleration, and moves its node when PhysicsWorld::Step
 * calls Integrate. Enabling registers the body; disabling or destroying it takes it out through
 * Leave. Continuous forces collect in pendingAcceleration_ to be scaled by the next dt, while
 * impulses change velocity at once.
 */
#include "engine/Rigidbody.h"

#include <cmath>

#include "engine/Collider.h"
#include "engine/Log.h"
#include "engine/PhysicsWorld.h"
#include "engine/World.h"

namespace engine {
namespace {

bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

std::string NodeName(const Component& c) {
    return c.node() ? c.node()->name() : std::string("?");
}

}  // namespace

Rigidbody::~Rigidbody() {
    Leave();
}

void Rigidbody::OnEnable() {
    if (World* w = world()) w->physics().Register(this);
}

void Rigidbody::OnDisable() {
    Leave();
}

void Rigidbody::OnDestroy() {
    Leave();
}

// May run several times during one teardown; Unregister clears physics_, so later calls do
// nothing.
void Rigidbody::Leave() {
    if (physics_) physics_->Unregister(this);
}

float Rigidbody::SafeMass() {
    if (std::isfinite(mass) && mass > 0.f) return mass;
    if (!warnedMass_) {
        warnedMass_ = true;
        Log::Warning("rigidbody on " + NodeName(*this) + " has mass " + std::to_string(mass) + "; using 1");
    }
    return 1.f;
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (isKinematic) return;
    if (!IsFinite(force)) {
        Log::Warning("ignored a non-finite force on " + NodeName(*this));
        return;
    }
    // With mass 2 and a step of 0.02, a force of 10 adds 5 to the pending acceleration and so 0.1
    // to velocity; an impulse of 10 adds 5 to velocity immediately.
    switch (mode) {
        case ForceMode::Force:
            pendingAcceleration_ += force / SafeMass();
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            velocity += force / SafeMass();
            break;
        case ForceMode::VelocityChange:
            velocity += force;
            break;
    }
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vec3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    if (isKinematic || !node()) return;
    if (!std::isfinite(explosionForce) || !std::isfinite(explosionRadius) ||
        !std::isfinite(upwardsModifier) || !IsFinite(explosionPosition)) {
        Log::Warning("ignored a non-finite explosion force on " + NodeName(*this));
        return;
    }
    Vec3 bodyPos = node()->position();
    // Distance to the body's nearest surface, so a large body next to a blast feels all of it.
    float distance = math::Distance(explosionPosition, bodyPos);
    for (Collider* c : node()->GetComponentsInChildren<Collider>()) {
        // Child colliders that belong to another body do not count.
        if (c->attachedRigidbody() != this || !c->enabled()) continue;
        distance = std::min(distance, math::Distance(explosionPosition, c->ClosestPoint(explosionPosition)));
    }
    // With radius 10 and distance 4 the falloff is 0.6, and at the rim it is 0. A radius of zero
    // or less gives full force at any distance.
    float falloff = 1.f;
    if (explosionRadius > 0.f) {
        if (distance > explosionRadius) return;
        falloff = 1.f - distance / explosionRadius;
    }
    // Lowering the source tilts the push upwards but leaves the falloff alone. A blast 3 units to
    // the side at body height, with modifier 4, pushes along (3, 4) / 5.
    Vec3 from = explosionPosition - kUp * upwardsModifier;
    Vec3 dir = math::Normalized(bodyPos - from);
    // A body sitting exactly on the blast is thrown straight up.
    if (dir == Vec3(0.f)) dir = kUp;
    AddForce(dir * (explosionForce * falloff), mode);
}

void Rigidbody::MovePosition(const Vec3& p) {
    if (node()) node()->SetPosition(p);
}

void Rigidbody::MoveRotation(const Quat& r) {
    if (node()) node()->SetRotation(r);
}

Vec3 Rigidbody::position() const {
    return node() ? node()->position() : Vec3(0.f);
}

void Rigidbody::Integrate(float dt, const Vec3& gravity) {
    Vec3 accel = pendingAcceleration_;
    // Cleared before the kinematic check, so a force queued earlier cannot fire when the body
    // becomes dynamic again.
    pendingAcceleration_ = Vec3(0.f);
    if (isKinematic || !node()) return;
    if (useGravity) accel += gravity;
    velocity += accel * dt;
    // Drag 0.5 at dt 0.02 keeps 99 percent of the velocity; the clamp makes a huge drag stop the
    // body instead of reversing it.
    velocity *= math::Clamp01(1.f - drag * dt);
    angularVelocity *= math::Clamp01(1.f - angularDrag * dt);
    if (!IsFinite(velocity) || !IsFinite(angularVelocity)) {
        Log::Warning("rigidbody on " + NodeName(*this) + " had a non-finite velocity; stopped it");
        velocity = Vec3(0.f);
        angularVelocity = Vec3(0.f);
        return;
    }
    if (velocity != Vec3(0.f)) node()->SetPosition(node()->position() + velocity * dt);
    float spin = glm::length(angularVelocity);
    if (spin > 0.f) {
        // The turn is spin * dt radians and is applied on the left, about world axes; normalising
        // stops rounding error from building up.
        Quat turn = glm::angleAxis(spin * dt, angularVelocity / spin);
        node()->SetRotation(glm::normalize(turn * node()->rotation()));
    }
}

}  // namespace engine
