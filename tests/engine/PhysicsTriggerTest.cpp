/*
 * Builds small worlds of box colliders, advances them by fixed steps and checks which
 * trigger-enter events arrive and who receives them. A box is paired with a log component that
 * stores the names of what entered, so a test sets positions or flags, runs a step, then compares
 * the logs. Some tests hook an action into the log to alter the world during delivery, and the
 * last compares the world's pair records with a direct test of each pair.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/Collider.h"
#include "engine/PhysicsWorld.h"
#include "engine/Rigidbody.h"
#include "engine/World.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;

// Records the names of the nodes whose colliders entered, and can run an action on each entry.
class TriggerLog : public Component {
  public:
    // The name is stored before the action runs, because the action may deactivate or destroy the
    // other node, after which `other` may no longer be usable. An empty `onEnter` leaves plain
    // logging.
    void OnTriggerEnter(Collider& other) override {
        entered.push_back(other.node()->name());
        if (onEnter) onEnter(other);
    }
    std::vector<std::string> entered;
    std::function<void(Collider&)> onEnter;
};

struct Box {
    Node* node;
    Collider* collider;
    TriggerLog* log;
};

// Collider and log share one node, so events for that collider reach that log. `size` is the full
// edge length: the default of 1 reaches 0.5 either side of the centre.
Box MakeBox(World& world, const std::string& name, const Vec3& pos, bool trigger, Vec3 size = Vec3(1.f)) {
    Node* n = world.CreateNode(name);
    n->SetPosition(pos);
    auto* c = n->AddComponent<Collider>();
    c->isTrigger = trigger;
    c->size = size;
    auto* log = n->AddComponent<TriggerLog>();
    return {n, c, log};
}

enum class Mover { SetPosition, Kinematic, Dynamic };

// Moves `n` to `target` by the next fixed step, the way the mover would, and runs that step.
void MoveAndStep(World& world, Node* n, Mover mover, const Vec3& target) {
    switch (mover) {
        case Mover::SetPosition:
            n->SetPosition(target);
            world.Step(kStep);
            break;
        case Mover::Kinematic:
            n->GetComponent<Rigidbody>()->MovePosition(target);
            world.Step(kStep);
            break;
        case Mover::Dynamic: {
            auto* body = n->GetComponent<Rigidbody>();
            // Picks the speed that covers the distance in one step: from x = 10 to 0.5 it is −9.5
            // / 0.02 = −475 per second. It is cleared after the step, or the body would travel
            // just as far again in the next one.
            body->velocity = (target - n->position()) / kStep;
            world.Step(kStep);
            body->velocity = Vec3(0.f);
            break;
        }
    }
}

struct PairCase {
    const char* name;
    bool aTrigger;
    bool bTrigger;
    Mover mover;
    // Entries expected in each box's log for one overlap: 1 if at least one box is a trigger, even
    // when both are, and 0 for two solids.
    int eventsPerOverlap;
};

class TriggerPairs : public ::testing::TestWithParam<PairCase> {};

}  // namespace

TEST_P(TriggerPairs, EnterFiresOncePerOverlapOnBothSidesAndAgainAfterSeparating) {
    const PairCase& pc = GetParam();
    World world;
    Box a = MakeBox(world, "A", Vec3(0.f), pc.aTrigger);
    Box b = MakeBox(world, "B", Vec3(10.f, 0.f, 0.f), pc.bTrigger);
    // Only B moves, so only B gets a body. Gravity is off so that a dynamic B stays where its last
    // move left it during the plain steps.
    if (pc.mover != Mover::SetPosition) {
        auto* body = b.node->AddComponent<Rigidbody>();
        body->isKinematic = pc.mover == Mover::Kinematic;
        body->useGravity = false;
    }
    world.Step(kStep);
    EXPECT_TRUE(a.log->entered.empty());

    MoveAndStep(world, b.node, pc.mover, Vec3(0.5f, 0.f, 0.f));
    MoveAndStep(world, b.node, pc.mover, Vec3(0.4f, 0.2f, 0.f));  // still overlapping
    // Third step in a row with the boxes overlapping, this time at rest. Staying in contact is not
    // a new entry, so the counts must not grow.
    world.Step(kStep);
    EXPECT_EQ(a.log->entered.size(), static_cast<size_t>(pc.eventsPerOverlap));
    EXPECT_EQ(b.log->entered.size(), static_cast<size_t>(pc.eventsPerOverlap));
    if (pc.eventsPerOverlap > 0) {
        EXPECT_EQ(a.log->entered[0], "B");
        EXPECT_EQ(b.log->entered[0], "A");
    }

    // At x = 3 the unit boxes are 2 apart, so the pair ends. At y = 0.9 they overlap again by 0.1,
    // which must count as a second entry and double the totals.
    MoveAndStep(world, b.node, pc.mover, Vec3(3.f, 0.f, 0.f));
    MoveAndStep(world, b.node, pc.mover, Vec3(0.f, 0.9f, 0.f));
    EXPECT_EQ(a.log->entered.size(), static_cast<size_t>(2 * pc.eventsPerOverlap));
    EXPECT_EQ(b.log->entered.size(), static_cast<size_t>(2 * pc.eventsPerOverlap));
}

INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerPairs,
    ::testing::Values(PairCase{"TriggerMeetsSolidMovedByPosition", true, false, Mover::SetPosition, 1},
                      PairCase{"SolidMeetsTriggerMovedByPosition", false, true, Mover::SetPosition, 1},
                      PairCase{"TwoTriggersKinematic", true, true, Mover::Kinematic, 1},
                      PairCase{"TriggerMeetsKinematicSolid", true, false, Mover::Kinematic, 1},
                      PairCase{"TriggerMeetsDynamicSolid", true, false, Mover::Dynamic, 1},
                      PairCase{"TwoSolidsNeverFire", false, false, Mover::SetPosition, 0},
                      PairCase{"TwoSolidsKinematicNeverFire", false, false, Mover::Kinematic, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(PhysicsTriggers, DynamicBodyFallingUnderGravityEntersTriggerOnce) {
    World world;
    Box zone = MakeBox(world, "Zone", Vec3(0.f, -3.f, 0.f), true, Vec3(4.f, 1.f, 4.f));
    Box ball = MakeBox(world, "Ball", Vec3(0.f), false, Vec3(0.5f));
    ball.node->AddComponent<Rigidbody>();
    // 100 steps of 0.02 make 2 seconds. The zone spans y from −3.5 to −2.5, so the ball has to be
    // caught inside it on the way down; ending below −10 shows that the trigger did not hold it
    // up.
    for (int i = 0; i < 100; ++i) world.Step(kStep);  // falls through the zone and on
    EXPECT_EQ(zone.log->entered, std::vector<std::string>{"Ball"});
    EXPECT_EQ(ball.log->entered, std::vector<std::string>{"Zone"});
    EXPECT_LT(ball.node->position().y, -10.f);
}

TEST(PhysicsTriggers, RotatedBoxesUseTheirTrueShapeNotTheirBounds) {
    World world;
    Box diamond = MakeBox(world, "Diamond", Vec3(0.f), true);
    // Turned 45° about y, the unit box reaches 0.707 along x and z. Near's closest corner starts
    // at (0.4, 0.4): within those bounds, yet 0.4 + 0.4 = 0.8 lies beyond the slanted side at
    // 0.707. After the move the sum is 0.6, which is inside.
    diamond.node->SetEulerAngles(Vec3(0.f, 45.f, 0.f));
    // Inside the diamond's bounds but clear of its sides (|x| + |z| > 0.707 everywhere on the box).
    Box near = MakeBox(world, "Near", Vec3(0.9f, 0.f, 0.9f), false);
    world.Step(kStep);
    EXPECT_TRUE(diamond.log->entered.empty());
    near.node->SetPosition(Vec3(0.8f, 0.f, 0.8f));  // its corner (0.3, 0.3) is now inside
    world.Step(kStep);
    EXPECT_EQ(diamond.log->entered, std::vector<std::string>{"Near"});
}

TEST(PhysicsTriggers, BoxFollowsParentScaleAndOwnCentre) {
    World world;
    Box trigger = MakeBox(world, "T", Vec3(0.f), true);
    Node* parent = world.CreateNode("parent");
    parent->SetPosition(Vec3(5.f, 0.f, 0.f));
    Node* child = world.CreateNode("Child", parent);
    auto* c = child->AddComponent<Collider>();
    c->center = Vec3(-1.f, 0.f, 0.f);  // at x = 4, reaching x = 3.5
    world.Step(kStep);
    EXPECT_TRUE(trigger.log->entered.empty());
    // Only the parent changes; the child's own fields stay as they were, so its world box has to
    // follow the parent's new scale for the step to find the overlap.
    parent->SetLocalScale(Vec3(4.f));  // centre now at 5 − 4 = 1, half size 2: reaches x = −1
    world.Step(kStep);
    EXPECT_EQ(trigger.log->entered, std::vector<std::string>{"Child"});
}

namespace {
enum class Leave { DisableCollider, DeactivateNode, DeactivateParent };
}

class TriggerForget : public ::testing::TestWithParam<Leave> {};

TEST_P(TriggerForget, LeavingThePhysicsForgetsPairsSoReturningFiresAgain) {
    World world;
    Box a = MakeBox(world, "A", Vec3(0.f), true);
    Node* parent = world.CreateNode("parent");
    Node* bNode = world.CreateNode("B", parent);
    auto* bCollider = bNode->AddComponent<Collider>();
    world.Step(kStep);
    ASSERT_EQ(a.log->entered.size(), 1u);
    EXPECT_TRUE(world.physics().AreOverlapping(*a.collider, *bCollider));

    auto set = [&](bool on) {
        switch (GetParam()) {
            case Leave::DisableCollider:
                bCollider->SetEnabled(on);
                break;
            case Leave::DeactivateNode:
                bNode->SetActive(on);
                break;
            case Leave::DeactivateParent:
                parent->SetActive(on);
                break;
        }
    };
    set(false);
    // No step has run since B left, so the pair and the collider count must both change at once,
    // leaving only A registered.
    EXPECT_FALSE(world.physics().AreOverlapping(*a.collider, *bCollider));
    EXPECT_EQ(world.physics().ColliderCount(), 1);
    world.Step(kStep);
    EXPECT_EQ(a.log->entered.size(), 1u);
    set(true);
    world.Step(kStep);
    EXPECT_EQ(a.log->entered.size(), 2u);
    EXPECT_EQ(world.physics().OverlappingPairCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Physics, TriggerForget,
                         ::testing::Values(Leave::DisableCollider, Leave::DeactivateNode,
                                           Leave::DeactivateParent),
                         [](const auto& param) {
                             switch (param.param) {
                                 case Leave::DisableCollider:
                                     return std::string("DisableCollider");
                                 case Leave::DeactivateNode:
                                     return std::string("DeactivateNode");
                                 case Leave::DeactivateParent:
                                     return std::string("DeactivateParent");
                             }
                             return std::string("Unknown");
                         });

TEST(PhysicsTriggers, CallbackDeactivatingTheOtherNodeStopsItsDelivery) {
    World world;
    Box a = MakeBox(world, "A", Vec3(0.f), true);
    Box b = MakeBox(world, "B", Vec3(10.f, 0.f, 0.f), false);
    a.log->onEnter = [](Collider& other) { other.node()->SetActive(false); };
    b.node->SetPosition(Vec3(0.f));
    world.Step(kStep);
    EXPECT_EQ(a.log->entered, std::vector<std::string>{"B"});
    EXPECT_TRUE(b.log->entered.empty());  // B was gone before its turn
    // With the action still in place, A would switch B off again in the next step and B's log
    // would stay empty.
    a.log->onEnter = nullptr;
    b.node->SetActive(true);
    world.Step(kStep);
    EXPECT_EQ(a.log->entered.size(), 2u);
    EXPECT_EQ(b.log->entered, std::vector<std::string>{"A"});
}

TEST(PhysicsTriggers, CallbackDestroyingTheOtherNodeAtOnceIsSafe) {
    World world;
    Box a = MakeBox(world, "A", Vec3(0.f), true);
    MakeBox(world, "B", Vec3(0.f), false);
    Box c = MakeBox(world, "C", Vec3(0.2f, 0.f, 0.f), false);
    // B's node is freed while events are still being handed out. B and C are both solid, so the
    // only pairs are A with B and A with C, and one is left at the end.
    a.log->onEnter = [&](Collider& other) {
        if (other.node()->name() == "B") world.DestroyImmediate(other.node());
    };
    // A second log on A's node, whose turn for B comes after the first log has destroyed it, so it
    // must hear only of C.
    auto* laterReceiver = a.node->AddComponent<TriggerLog>();
    world.Step(kStep);
    // Neither B's own delivery nor A's later receiver touch the freed node; C is unaffected.
    EXPECT_EQ(a.log->entered, (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(laterReceiver->entered, std::vector<std::string>{"C"});
    EXPECT_EQ(c.log->entered, std::vector<std::string>{"A"});
    EXPECT_EQ(world.physics().OverlappingPairCount(), 1);
}

TEST(PhysicsTriggers, CallbackAddingAndMovingCollidersTakesEffectNextStep) {
    World world;
    Box a = MakeBox(world, "A", Vec3(0.f), true);
    MakeBox(world, "B", Vec3(0.f), false);
    Box far = MakeBox(world, "Far", Vec3(50.f, 0.f, 0.f), false);
    TriggerLog* spawnedLog = nullptr;
    // Runs once in the first step, for B. The new trigger and Far both land on A while events are
    // being delivered, yet neither may cause an event before the next step.
    a.log->onEnter = [&](Collider&) {
        Node* n = world.CreateNode("Spawned");
        n->AddComponent<Collider>()->isTrigger = true;
        spawnedLog = n->AddComponent<TriggerLog>();
        far.node->SetPosition(Vec3(0.f));
    };
    world.Step(kStep);
    EXPECT_EQ(a.log->entered, std::vector<std::string>{"B"});
    ASSERT_NE(spawnedLog, nullptr);
    EXPECT_TRUE(spawnedLog->entered.empty());
    a.log->onEnter = nullptr;
    world.Step(kStep);
    EXPECT_EQ(a.log->entered, (std::vector<std::string>{"B", "Far", "Spawned"}));
    std::vector<std::string> heard = spawnedLog->entered;
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (std::vector<std::string>{"A", "B", "Far"}));
}

TEST(PhysicsTriggers, DisabledReceiversAreSkippedButOthersOnTheNodeStillHear) {
    World world;
    Box a = MakeBox(world, "A", Vec3(0.f), true);
    auto* second = a.node->AddComponent<TriggerLog>();
    a.log->SetEnabled(false);
    MakeBox(world, "B", Vec3(0.f), false);
    world.Step(kStep);
    EXPECT_TRUE(a.log->entered.empty());
    EXPECT_EQ(second->entered, std::vector<std::string>{"B"});
}

TEST(PhysicsTriggers, TurningIntoATriggerWhileOverlappingFires) {
    World world;
    Box a = MakeBox(world, "A", Vec3(0.f), false);
    Box b = MakeBox(world, "B", Vec3(0.f), false);
    world.Step(kStep);
    EXPECT_TRUE(a.log->entered.empty());
    // Nothing moves; only the flag changes. The earlier overlap of two solids must not be
    // remembered as an entry already made, or this step would stay silent.
    a.collider->isTrigger = true;
    world.Step(kStep);
    EXPECT_EQ(b.log->entered, std::vector<std::string>{"A"});
}

// The broad phase must find exactly the pairs a test of every pair finds, whatever moves.
TEST(PhysicsTriggers, BroadPhaseAgreesWithTestingEveryPair) {
    World world;
    // A fixed seed makes runs repeatable with the same standard library. Expected counts are
    // worked out during the test, so it does not depend on the exact values drawn.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-40.f, 40.f);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    std::vector<Collider*> colliders;
    for (int i = 0; i < 160; ++i) {
        Node* n = world.CreateNode("n" + std::to_string(i));
        n->SetPosition(Vec3(pos(rng), pos(rng) * (i % 2 == 0 ? 0.1f : 1.f), pos(rng)));
        n->SetEulerAngles(Vec3(unit(rng) * 360.f, unit(rng) * 360.f, unit(rng) * 360.f));
        auto* c = n->AddComponent<Collider>();
        c->isTrigger = unit(rng) < 0.5f;
        // A few boxes far larger than a grid cell.
        float s = i % 40 == 0 ? 60.f : 0.5f + unit(rng) * 6.f;
        c->size = Vec3(s, 0.5f + unit(rng) * 3.f, 0.5f + unit(rng) * 6.f);
        colliders.push_back(c);
    }
    // Goes through 160 × 159 / 2 = 12,720 pairs, skipping two solids and boxes out of physics. A
    // skipped pair is not queried, but if the world still held it, its pair count would exceed
    // this total.
    auto bruteForce = [&] {
        int pairs = 0;
        for (size_t i = 0; i < colliders.size(); ++i)
            for (size_t j = i + 1; j < colliders.size(); ++j) {
                Collider* a = colliders[i];
                Collider* b = colliders[j];
                if (!a->InPhysics() || !b->InPhysics() || (!a->isTrigger && !b->isTrigger)) continue;
                bool overlap = a->WorldBox().Overlaps(b->WorldBox());
                EXPECT_EQ(world.physics().AreOverlapping(*a, *b), overlap) << i << " " << j;
                pairs += overlap ? 1 : 0;
            }
        return pairs;
    };
    for (int step = 0; step < 30; ++step) {
        for (int k = 0; k < 40; ++k) {
            Collider* c = colliders[rng() % colliders.size()];
            Node* n = c->node();
            n->SetPosition(n->position() + Vec3(pos(rng), 0.f, pos(rng)) * 0.1f);
            // Four toggles per step (k = 0, 10, 20, 30) make pairs vanish and return by activation
            // as well as by movement. Nothing is destroyed, so the pointers in `colliders` stay
            // valid.
            if (k % 10 == 0) n->SetActive(!n->activeSelf());
        }
        world.Step(kStep);
        int expected = bruteForce();
        EXPECT_EQ(world.physics().OverlappingPairCount(), expected) << "step " << step;
    }
}
