/*
 * Moves rigid bodies through fixed steps and compares velocity and position with values worked out
 * by hand. Impulses, velocity changes and explosions show in the velocity as soon as they are
 * applied, so those tests can read it without stepping, while gravity, drag and spin need steps to
 * act. Each case builds its own world, which the static physics calls then find as the current
 * one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Collider.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Rigidbody.h"
#include "engine/World.h"

using namespace engine;

namespace {

// One physics step in seconds, so 50 steps make one second and Step(kStep) advances the simulation
// by a single step.
constexpr float kStep = 0.02f;

// The node is placed before the body is added, and the flags are set before any step can apply
// gravity. Use the returned pointer only while `world` is alive.
Rigidbody* MakeBody(World& world, const Vec3& pos, bool kinematic = false, bool gravity = true) {
    Node* n = world.CreateNode("body");
    n->SetPosition(pos);
    auto* b = n->AddComponent<Rigidbody>();
    b->isKinematic = kinematic;
    b->useGravity = gravity;
    return b;
}

void ExpectVec(const Vec3& got, const Vec3& want, float tol = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

}  // namespace

TEST(PhysicsBodies, GravityAcceleratesDynamicBodiesOnly) {
    struct Case {
        bool kinematic, gravity, falls;
    };
    // The last row shows that being kinematic wins over asking for gravity.
    for (Case c : {Case{false, true, true}, Case{false, false, false}, Case{true, true, false}}) {
        World world;
        Rigidbody* b = MakeBody(world, Vec3(1.f, 0.f, 2.f), c.kinematic, c.gravity);
        for (int i = 0; i < 50; ++i) world.Step(kStep);  // one second
        if (c.falls) {
            // 50 steps of 0.02 s at 9.81 add up to 9.81. The fall below comes to 5.003, not the
            // 4.905 of the continuous formula, and the tolerance is tight enough to tell them
            // apart.
            EXPECT_NEAR(b->velocity.y, -9.81f, 1e-3f);
            // Velocity first, then position, every step: y = −g·dt²·n(n+1)/2.
            EXPECT_NEAR(b->position().y, -9.81f * kStep * kStep * 50 * 51 / 2, 1e-3f);
        } else {
            ExpectVec(b->position(), Vec3(1.f, 0.f, 2.f));
            ExpectVec(b->velocity, Vec3(0.f));
        }
    }
}

TEST(PhysicsBodies, VelocityMovesTheNodeAndDragSlowsIt) {
    World world;
    Rigidbody* b = MakeBody(world, Vec3(0.f), false, false);
    b->velocity = Vec3(0.f, 0.f, 10.f);
    world.Step(kStep);
    ExpectVec(b->position(), Vec3(0.f, 0.f, 0.2f));
    b->drag = 5.f;
    world.Step(kStep);
    // Drag removes a linear share per step: 10 * (1 - 5 * 0.02) = 9. An exponential decay would
    // give about 9.05 and fail.
    EXPECT_NEAR(b->velocity.z, 10.f * (1.f - 5.f * kStep), 1e-4f);
}

TEST(PhysicsBodies, AngularVelocityTurnsTheNode) {
    World world;
    Rigidbody* b = MakeBody(world, Vec3(0.f), false, false);
    // Cleared so that nothing slows the spin and the angle can be predicted.
    b->angularDrag = 0.f;
    b->angularVelocity = Vec3(0.f, glm::pi<float>(), 0.f);  // half a turn per second
    // 25 steps are half a second, a quarter turn at this rate, which brings forward round to the
    // right.
    for (int i = 0; i < 25; ++i) world.Step(kStep);
    ExpectVec(b->node()->forward(), kRight, 1e-3f);
}

TEST(PhysicsBodies, ForceModesScaleByMassAndTimeAsNamed) {
    // Expected speeds are 10 / 2 * 0.02 = 0.1 for Force, 10 * 0.02 = 0.2 for Acceleration, 10 / 2
    // = 5 for Impulse and 10 for VelocityChange. Only Force and Impulse depend on the mass, and a
    // kinematic body takes no push.
    struct Case {
        ForceMode mode;
        bool kinematic;
        float expectVelocity;
    };
    // Mass 2, a push of 10 along x, one step of 0.02 s.
    for (Case c :
         {Case{ForceMode::Force, false, 10.f / 2.f * kStep},
          Case{ForceMode::Acceleration, false, 10.f * kStep}, Case{ForceMode::Impulse, false, 5.f},
          Case{ForceMode::VelocityChange, false, 10.f}, Case{ForceMode::VelocityChange, true, 0.f}}) {
        World world;
        Rigidbody* b = MakeBody(world, Vec3(0.f), c.kinematic, false);
        b->mass = 2.f;
        b->AddForce(Vec3(10.f, 0.f, 0.f), c.mode);
        world.Step(kStep);
        EXPECT_NEAR(b->velocity.x, c.expectVelocity, 1e-5f) << static_cast<int>(c.mode);
        world.Step(kStep);  // a continuous force lasts one step only
        EXPECT_NEAR(b->velocity.x, c.expectVelocity, 1e-5f) << static_cast<int>(c.mode);
    }
}

TEST(PhysicsBodies, ExplosionPushesAwayWithLinearFalloff) {
    struct Case {
        const char* name;
        Vec3 body;
        float radius;
        float upwards;
        ForceMode mode;
        float colliderSize;  // 0: no collider
        Vec3 expectVelocity;
    };
    // For the upwards row. The strength is 20 * (1 - 5/10) = 10 from the real distance, while the
    // direction is taken from a point 5 below the blast. That makes the push diagonal, with 10 /
    // sqrt(2), about 7.07, on each axis.
    const float s = 10.f / std::sqrt(2.f);
    // The strength falls as 20 * (1 - distance / radius): 10 at half way, 18 at a distance of 1,
    // nothing at 10 or beyond. A radius of 0 switches the falloff off, so 20 arrives even at 100.
    const Case cases[] = {
        {"HalfWayHalfForce", Vec3(5.f, 0.f, 0.f), 10.f, 0.f, ForceMode::VelocityChange, 0.f,
         Vec3(10.f, 0.f, 0.f)},
        {"CloseAlmostFull", Vec3(0.f, 0.f, -1.f), 10.f, 0.f, ForceMode::VelocityChange, 0.f,
         Vec3(0.f, 0.f, -18.f)},
        {"AtTheEdgeNothing", Vec3(10.f, 0.f, 0.f), 10.f, 0.f, ForceMode::VelocityChange, 0.f, Vec3(0.f)},
        {"OutsideNothing", Vec3(0.f, 11.f, 0.f), 10.f, 0.f, ForceMode::VelocityChange, 0.f, Vec3(0.f)},
        {"UpwardsModifierLifts", Vec3(5.f, 0.f, 0.f), 10.f, 5.f, ForceMode::VelocityChange, 0.f,
         Vec3(s, s, 0.f)},
        {"NoRadiusFullForceAnywhere", Vec3(100.f, 0.f, 0.f), 0.f, 0.f, ForceMode::VelocityChange, 0.f,
         Vec3(20.f, 0.f, 0.f)},
        {"ImpulseDividedByMass", Vec3(5.f, 0.f, 0.f), 10.f, 0.f, ForceMode::Impulse, 0.f,
         Vec3(5.f, 0.f, 0.f)},
        // Distance counts to the nearest face: 5 − 2 = 3, so 70 % of the force.
        {"MeasuredToTheCollider", Vec3(5.f, 0.f, 0.f), 10.f, 0.f, ForceMode::VelocityChange, 4.f,
         Vec3(14.f, 0.f, 0.f)},
        // On the blast itself, a body is thrown straight up.
        {"OnTheBlastGoesUp", Vec3(0.f), 10.f, 0.f, ForceMode::VelocityChange, 0.f, Vec3(0.f, 20.f, 0.f)},
    };
    for (const Case& c : cases) {
        World world;
        Rigidbody* b = MakeBody(world, c.body, false, false);
        // Set for all rows, but it changes the result only for Impulse, where 10 / 2 gives 5.
        b->mass = 2.f;
        if (c.colliderSize > 0.f) b->node()->AddComponent<Collider>()->size = Vec3(c.colliderSize);
        b->AddExplosionForce(20.f, Vec3(0.f), c.radius, c.upwards, c.mode);
        SCOPED_TRACE(c.name);
        ExpectVec(b->velocity, c.expectVelocity);
    }
}

TEST(PhysicsBodies, KnockedAwayCarFliesUpAndForward) {
    // A traffic car blown off the road: dynamic with gravity, a blast just ahead of it and a
    // forward push, both as velocity changes.
    World world;
    // Starts as a kinematic body without gravity, so the step below leaves it at the origin. It is
    // then switched to dynamic before the blast, since a kinematic body would ignore the velocity
    // changes.
    Rigidbody* b = MakeBody(world, Vec3(0.f), true, false);
    b->node()->AddComponent<Collider>()->size = Vec3(2.f, 1.5f, 4.f);
    world.Step(kStep);
    b->useGravity = true;
    b->mass = 100.f;
    b->isKinematic = false;
    Vec3 forward = b->node()->forward();
    // The blast lies 1 ahead, inside a collider that reaches 2 forward, so the distance is 0 and
    // the full 30 applies. Aimed from 3 below at the body's position, that is about 28.5 up and
    // 9.5 back.
    b->AddExplosionForce(30.f, b->position() + forward, 2.f, 3.f, ForceMode::VelocityChange);
    // Outweighs the backward part of the blast: about 70 - 9.5 = 60.5 forward, so the bound of 55
    // leaves some room.
    b->AddForce(forward * 70.f, ForceMode::VelocityChange);
    EXPECT_GT(b->velocity.y, 25.f);
    EXPECT_GT(b->velocity.z, 55.f);
    for (int i = 0; i < 50; ++i) world.Step(kStep);
    EXPECT_GT(b->position().y, 15.f);
    EXPECT_GT(b->position().z, 50.f);
}

TEST(PhysicsBodies, BadMassAndForcesAreLoggedNotApplied) {
    World world;
    Rigidbody* b = MakeBody(world, Vec3(0.f), false, false);
    LogCapture log;
    // The whole push is dropped. A NaN let into the velocity would spread to the position with the
    // next step.
    b->AddForce(Vec3(std::nanf(""), 0.f, 0.f), ForceMode::VelocityChange);
    EXPECT_EQ(b->velocity, Vec3(0.f));
    b->mass = 0.f;
    // Impulse divides by the mass, so a mass of 0 needs a replacement: 3 / 1 = 3.
    b->AddForce(Vec3(3.f, 0.f, 0.f), ForceMode::Impulse);
    EXPECT_NEAR(b->velocity.x, 3.f, 1e-6f);  // treated as mass 1
    EXPECT_EQ(log.Count("non-finite force"), 1);
    EXPECT_EQ(log.Count("has mass 0"), 1);
}

TEST(PhysicsBodies, FacadeReachesTheCurrentWorld) {
    World world;
    // The world has to exist by now, because the call has no world argument and acts on the
    // current one.
    Physics::SetGravity(Vec3(0.f, -1.f, 0.f));
    EXPECT_EQ(world.physics().gravity, Vec3(0.f, -1.f, 0.f));
    Rigidbody* b = MakeBody(world, Vec3(0.f));
    world.Step(kStep);
    EXPECT_NEAR(b->velocity.y, -kStep, 1e-6f);
    EXPECT_EQ(world.physics().BodyCount(), 1);
    // Deactivating the node takes the body out of the count at once, without a step.
    b->node()->SetActive(false);
    EXPECT_EQ(world.physics().BodyCount(), 0);
}
