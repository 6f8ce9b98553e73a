#pragma once
// Rigidbody: a body that moves its node. A dynamic body is moved by the physics every fixed step
// (gravity, forces, velocity); a kinematic one is moved by game code and ignores forces. There is
// no contact solver: bodies pass through one another, triggers still fire.

#include "engine/Component.h"

namespace engine {

class PhysicsWorld;

// How AddForce reads its vector.
enum class ForceMode {
    // A force in newtons, applied over the next step (divided by mass).
    Force,
    // An acceleration in units/s², applied over the next step regardless of mass.
    Acceleration,
    // An instant change of momentum (divided by mass).
    Impulse,
    // An instant change of velocity regardless of mass.
    VelocityChange,
};

class Rigidbody : public Component {
  public:
    Rigidbody() = default;
    ~Rigidbody() override;

    // Mass in kilograms; forces and impulses are divided by it.
    float mass = 1.f;
    // Whether gravity accelerates the body while it is dynamic.
    bool useGravity = true;
    // A kinematic body is moved by game code only.
    bool isKinematic = false;
    // Velocity in units per second (world axes).
    Vec3 velocity{0.f};
    // Angular velocity in radians per second about world axes.
    Vec3 angularVelocity{0.f};
    // Linear damping per second (0: none).
    float drag = 0.f;
    // Angular damping per second.
    float angularDrag = 0.05f;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Adds a force; ignored by kinematic bodies.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    // Pushes the body away from an explosion at `explosionPosition`. The push points from the
    // explosion, moved down by `upwardsModifier`, to the body's position; its size falls off
    // linearly from `explosionForce` at the explosion to 0 at `explosionRadius`, measured to the
    // nearest point of the body's colliders. Beyond the radius nothing happens; a radius of 0
    // applies the full force at any distance. Ignored by kinematic bodies.
    void AddExplosionForce(float explosionForce, const Vec3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.f, ForceMode mode = ForceMode::Force);
    // Places the body (and its node) at a world position.
    void MovePosition(const Vec3& position);
    // Turns the body (and its node) to a world rotation.
    void MoveRotation(const Quat& rotation);
    // The body's world position.
    Vec3 position() const;

  private:
    friend class PhysicsWorld;
    void Integrate(float dt, const Vec3& gravity);
    float SafeMass();
    void Leave();

    Vec3 pendingAcceleration_{0.f};
    PhysicsWorld* physics_ = nullptr;
    bool warnedMass_ = false;
};

}  // namespace engine
