/*
 * Checks ray casts, sphere overlaps and the layer table against small scenes whose answers can be
 * worked out by hand. A scene is a local World filled with boxes on chosen layers, then queried
 * through static Physics calls that are passed no world. A default box has its near face half a
 * unit before its centre, so expected distances follow from the positions. The fixture resets the
 * layer table before and after a test and defines one game layer in between. Two parameterised
 * suites run tables of masks and sphere positions over a fixed scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Collider.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Builds an unrotated box centred on `pos`; tests that need rotation or scale set it afterwards
// through the collider's node. The tests hold the returned pointer without deleting it and use it
// while `world` is alive.
Collider* AddBox(World& world, const std::string& name, const Vec3& pos, int layer = 0, bool trigger = false,
                 Vec3 size = Vec3(1.f)) {
    Node* n = world.CreateNode(name);
    n->SetPosition(pos);
    n->SetLayer(layer);
    auto* c = n->AddComponent<Collider>();
    c->isTrigger = trigger;
    c->size = size;
    return c;
}

// Gives "none" for a hit without a collider, the same word the case tables use for a miss, so
// node() is not reached through an empty hit.
std::string NameOf(const RaycastHit& hit) {
    return hit.collider ? hit.node()->name() : std::string("none");
}

// Layers are process-wide; each test starts from the built-ins and defines what it needs.
class PhysicsQuery : public ::testing::Test {
  protected:
    // The reset has to come before Define: with the game layers cleared, "ItemCar" lands on the
    // first free one, layer 8, whatever ran earlier.
    void SetUp() override {
        Layers::ResetToBuiltIns();
        itemCar = Layers::Define("ItemCar");
    }
    void TearDown() override { Layers::ResetToBuiltIns(); }
    // -1 is also what NameToLayer gives for an unknown name, so it cannot be mistaken for a real
    // layer before SetUp runs.
    int itemCar = -1;
};

}  // namespace

TEST_F(PhysicsQuery, LayersHaveBuiltInNamesAndGameDefinedOnes) {
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(Layers::NameToLayer("Water"), 4);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(itemCar, 8);
    EXPECT_EQ(Layers::Define("ItemCar"), 8);  // defining again finds the same layer
    EXPECT_EQ(Layers::LayerToName(8), "ItemCar");
    EXPECT_EQ(Layers::LayerToName(40), "");
    // A mask has one bit per layer: bit 8 for "ItemCar" and bit 0 for "Default", 256 + 1 = 257.
    EXPECT_EQ(Layers::GetMask({"ItemCar", "Default"}), (1 << 8) | 1);
    LogCapture log;
    // An unknown name adds no bit and is logged, so a misspelt layer shows up as a log line as
    // well as a query that finds nothing.
    EXPECT_EQ(Layers::GetMask({"NoSuchLayer"}), 0);
    EXPECT_TRUE(log.Contains("NoSuchLayer"));
    EXPECT_FALSE(Layers::SetLayerName(4, "Road"));     // built-in
    EXPECT_FALSE(Layers::SetLayerName(9, "ItemCar"));  // name taken
    // 31 is the highest layer a 32-bit mask can hold. Naming a layer directly makes it findable by
    // name, just as Define does.
    EXPECT_TRUE(Layers::SetLayerName(31, "Road"));
    EXPECT_EQ(Layers::NameToLayer("Road"), 31);
}

namespace {
// Stands for the mask of "ItemCar", which exists only once the fixture has defined it.
constexpr int kItemCarMask = -2;
// One ray along the fixed row of boxes. `expectHit` is "none" for a miss, and `expectDistance` is
// then not looked at.
struct RayCase {
    const char* name;
    int mask;
    float maxDistance;
    QueryTriggers triggers;
    const char* expectHit;
    float expectDistance;
};
}  // namespace

class RaycastMasks : public PhysicsQuery, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastMasks, NearestHitAmongTheAcceptedColliders) {
    const RayCase& rc = GetParam();
    World world;
    // Along +z from the origin: a trigger, a solid on the default layer, a car, an ignored box.
    AddBox(world, "Trigger", Vec3(0.f, 0.f, 3.f), 0, true);
    AddBox(world, "Wall", Vec3(0.f, 0.f, 5.f));
    AddBox(world, "Car", Vec3(0.f, 0.f, 10.f), itemCar, true);
    AddBox(world, "Ignored", Vec3(0.f, 0.f, 15.f), Layers::kIgnoreRaycastLayer);
    // The case table is built before a fixture's SetUp has run, when "ItemCar" has no layer yet,
    // so the placeholder is turned into the real mask here.
    int mask = rc.mask == kItemCarMask ? Layers::GetMask({"ItemCar"}) : rc.mask;
    RaycastHit hit;
    bool found = Physics::Raycast(Vec3(0.f), kForward, hit, rc.maxDistance, mask, rc.triggers);
    EXPECT_EQ(found ? NameOf(hit) : std::string("none"), rc.expectHit);
    if (found) {
        // The ray starts at the origin and runs along +z with unit length, so the distance and the
        // hit point's z are the same number. The normal points back at the ray's start.
        EXPECT_FLOAT_EQ(hit.distance, rc.expectDistance);
        EXPECT_FLOAT_EQ(hit.point.z, rc.expectDistance);
        EXPECT_EQ(hit.normal, -kForward);
    }
}

// With unit boxes at z 3, 5, 10 and 15, the near faces are at 2.5, 4.5, 9.5 and 14.5. The two
// short "ItemCar" rays bracket the limit: 9 stops before the car's face, while 9.5 ends exactly on
// it and counts as a hit. The last argument names the cases; GoogleTest needs those names unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Physics, RaycastMasks,
    ::testing::Values(
        RayCase{"DefaultHitsNearestTrigger", Layers::kDefaultRaycastLayers, Physics::kInfinity,
                QueryTriggers::Collide, "Trigger", 2.5f},
        RayCase{"IgnoringTriggersHitsTheWall", Layers::kDefaultRaycastLayers, Physics::kInfinity,
                QueryTriggers::Ignore, "Wall", 4.5f},
        RayCase{"ItemCarMaskSeesOnlyTheCar", kItemCarMask, Physics::kInfinity, QueryTriggers::Collide, "Car",
                9.5f},
        RayCase{"ItemCarMaskTooShort", kItemCarMask, 9.f, QueryTriggers::Collide, "none", 0.f},
        RayCase{"ExactLengthStillHits", kItemCarMask, 9.5f, QueryTriggers::Collide, "Car", 9.5f},
        RayCase{"IgnoreRaycastOnlyWhenAskedFor", 1 << Layers::kIgnoreRaycastLayer, Physics::kInfinity,
                QueryTriggers::Collide, "Ignored", 14.5f},
        RayCase{"EmptyMaskHitsNothing", 0, Physics::kInfinity, QueryTriggers::Collide, "none", 0.f}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PhysicsQuery, DefaultRaySkipsTheIgnoreRaycastLayerAndAllLayersDoesNot) {
    World world;
    AddBox(world, "Ignored", Vec3(0.f, 0.f, 5.f), Layers::kIgnoreRaycastLayer);
    EXPECT_FALSE(Physics::Raycast(Vec3(0.f), kForward));
    EXPECT_TRUE(Physics::Raycast(Vec3(0.f), kForward, Physics::kInfinity, Physics::AllLayers));
}

TEST_F(PhysicsQuery, RayFromInsideABoxSeesPastIt) {
    World world;
    // A car casting forward from inside its own trigger finds the car ahead, not itself.
    AddBox(world, "Self", Vec3(0.f), itemCar, true, Vec3(2.f, 1.5f, 4.f));
    AddBox(world, "Ahead", Vec3(0.7f, 0.f, 8.f), itemCar, true, Vec3(2.f, 1.5f, 4.f));
    RaycastHit hit;
    // The start lies within "Self", which spans x -1 to 1, y -0.75 to 0.75 and z -2 to 2. "Ahead"
    // is 4 long and centred at z 8, so its near face is at 8 - 2 = 6.
    ASSERT_TRUE(Physics::Raycast(Vec3(0.7f, 0.5f, 0.f), kForward, hit, 10.f, Layers::GetMask({"ItemCar"})));
    EXPECT_EQ(NameOf(hit), "Ahead");
    EXPECT_FLOAT_EQ(hit.distance, 6.f);
}

TEST_F(PhysicsQuery, RayHitsARotatedScaledBoxOnItsFace) {
    World world;
    Collider* c = AddBox(world, "Box", Vec3(0.f));
    c->node()->SetLocalScale(Vec3(2.f));
    c->node()->SetEulerAngles(Vec3(0.f, 30.f, 0.f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0.f, 0.f, -10.f), Vec3(0.f, 0.f, 3.f), hit));  // length ignored
    Vec3 faceNormal = -c->node()->forward();
    EXPECT_NEAR(hit.normal.x, faceNormal.x, 1e-5f);
    EXPECT_NEAR(hit.normal.z, faceNormal.z, 1e-5f);
    // Scaled by 2, the unit box reaches 1 from its centre to a face. Turned 30°, that face is met
    // 1 / cos 30° = 1.1547 before the centre along z, so the distance is 10 - 1.1547 = 8.8453. A
    // direction of length 3 must not change this.
    float expected = 10.f - 1.f / std::cos(30.f * math::kDeg2Rad);
    EXPECT_NEAR(hit.distance, expected, 1e-4f);
    EXPECT_NEAR(hit.point.z, -10.f + expected, 1e-4f);
}

TEST_F(PhysicsQuery, RaycastAllListsEveryHitNearestFirst) {
    World world;
    AddBox(world, "Far", Vec3(0.f, 0.f, 9.f));
    AddBox(world, "Near", Vec3(0.f, 0.f, 3.f));
    // This box spans x 2.5 to 3.5, so a ray along x = 0 passes it by. The others are added out of
    // order, which makes the sorted result the query's own doing.
    AddBox(world, "Beside", Vec3(3.f, 0.f, 5.f));
    AddBox(world, "Mid", Vec3(0.f, 0.f, 6.f), 0, true);
    std::vector<std::string> names;
    for (const RaycastHit& h : Physics::RaycastAll(Vec3(0.f), kForward)) names.push_back(NameOf(h));
    EXPECT_EQ(names, (std::vector<std::string>{"Near", "Mid", "Far"}));
}

TEST_F(PhysicsQuery, QueriesSeeNodesMovedSinceTheLastStepAndSkipInactiveOnes) {
    World world;
    Collider* c = AddBox(world, "Box", Vec3(0.f, 0.f, 50.f));
    // No Step() is run in this test, so the queries themselves have to pick up the moves. At z 50
    // the near face is 49.5 away, beyond the length of 10; at z 5 it is 4.5 away.
    EXPECT_FALSE(Physics::Raycast(Vec3(0.f), kForward, 10.f));
    c->node()->SetPosition(Vec3(0.f, 0.f, 5.f));
    EXPECT_TRUE(Physics::Raycast(Vec3(0.f), kForward, 10.f));
    c->node()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Vec3(0.f), kForward, 10.f));
    EXPECT_TRUE(Physics::OverlapSphere(Vec3(0.f, 0.f, 5.f), 1.f).empty());
}

TEST_F(PhysicsQuery, BadQueryInputFindsNothingAndSaysSo) {
    World world;
    AddBox(world, "Box", Vec3(0.f));
    LogCapture log;
    float nan = std::nanf("");
    EXPECT_FALSE(Physics::Raycast(Vec3(nan, 0.f, -5.f), kForward));
    EXPECT_FALSE(Physics::Raycast(Vec3(0.f, 0.f, -5.f), kForward, nan));
    // A zero direction is finite but points nowhere: it finds nothing, yet adds no "non-finite"
    // line. That is why four bad queries are expected to log three.
    EXPECT_FALSE(Physics::Raycast(Vec3(0.f, 0.f, -5.f), Vec3(0.f)));
    EXPECT_TRUE(Physics::OverlapSphere(Vec3(0.f), nan).empty());
    EXPECT_EQ(log.Count("non-finite"), 3);
}

namespace {
// One sphere tested against a plank turned by `euler`, in degrees.
struct SphereCase {
    const char* name;
    Vec3 euler;
    Vec3 center;
    float radius;
    bool expectHit;
};
}  // namespace

class OverlapSphereRotated : public PhysicsQuery, public ::testing::WithParamInterface<SphereCase> {};

// The plank is 4 long and 1 thick, so it reaches 2 along its own x and 0.5 along y and z. It is
// the sole collider, so the size of the result tells hit from miss.
TEST_P(OverlapSphereRotated, TouchesTheTrueBox) {
    const SphereCase& sc = GetParam();
    World world;
    Collider* c = AddBox(world, "Plank", Vec3(0.f), 0, false, Vec3(4.f, 1.f, 1.f));
    c->node()->SetEulerAngles(sc.euler);
    auto found = Physics::OverlapSphere(sc.center, sc.radius);
    EXPECT_EQ(found.size(), sc.expectHit ? 1u : 0u);
}

// At 45° the plank's bounds reach (2 + 0.5) × 0.7071 = 1.77 along x and z, so the point (1.2, 0,
// 1.2) is inside them. That point is 1.70 from the centre, straight out from the long side,
// leaving a gap of 1.70 - 0.5 = 1.20: radius 0.3 misses and 1.3 reaches. In the touching case 3 -
// 1 = 2 is exactly the plank's end, and contact counts as an overlap.
INSTANTIATE_TEST_SUITE_P(
    Physics, OverlapSphereRotated,
    ::testing::Values(
        SphereCase{"AlongItsLength", Vec3(0.f), Vec3(1.8f, 0.f, 0.f), 0.1f, true},
        SphereCase{"TurnedAwayFromTheSphere", Vec3(0.f, 90.f, 0.f), Vec3(1.8f, 0.f, 0.f), 0.1f, false},
        SphereCase{"TurnedOntoTheSphere", Vec3(0.f, 90.f, 0.f), Vec3(0.f, 0.f, 1.8f), 0.1f, true},
        // Inside the bounds of a plank turned 45° but clear of the plank itself.
        SphereCase{"InsideBoundsOnly", Vec3(0.f, 45.f, 0.f), Vec3(1.2f, 0.f, 1.2f), 0.3f, false},
        SphereCase{"ReachingTheTurnedPlank", Vec3(0.f, 45.f, 0.f), Vec3(1.2f, 0.f, 1.2f), 1.3f, true},
        SphereCase{"JustTouchingTheEnd", Vec3(0.f), Vec3(3.f, 0.f, 0.f), 1.f, true},
        SphereCase{"JustShortOfTheEnd", Vec3(0.f), Vec3(3.01f, 0.f, 0.f), 1.f, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PhysicsQuery, OverlapSphereFiltersByLayerAndTriggers) {
    World world;
    AddBox(world, "Car", Vec3(3.f, 0.f, 0.f), itemCar, true);
    AddBox(world, "Wall", Vec3(-3.f, 0.f, 0.f));
    AddBox(world, "Distant", Vec3(30.f, 0.f, 0.f), itemCar, true);
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->node()->name());
        return out;
    };
    // Comparing vectors pins the order as well as the contents: both boxes are equally far away
    // and come back in the order they were added. "Distant" begins at x 29.5, out of reach.
    EXPECT_EQ(names(Physics::OverlapSphere(Vec3(0.f), 5.f)), (std::vector<std::string>{"Car", "Wall"}));
    EXPECT_EQ(names(Physics::OverlapSphere(Vec3(0.f), 5.f, Layers::GetMask({"ItemCar"}))),
              std::vector<std::string>{"Car"});
    EXPECT_EQ(names(Physics::OverlapSphere(Vec3(0.f), 5.f, Physics::AllLayers, QueryTriggers::Ignore)),
              std::vector<std::string>{"Wall"});
}

TEST_F(PhysicsQuery, AQueryOnOneLayerLeavesTheOthersAsTheNextLookFindsThem) {
    World world;
    Collider* car = AddBox(world, "car", {0.f, 0.f, 10.f}, itemCar);
    Collider* wall = AddBox(world, "wall", {0.f, 0.f, 20.f}, 0, false, Vec3(4.f, 4.f, 1.f));
    // The step lets the physics take in both starting places, so the moves below leave it with
    // out-of-date positions to refresh.
    world.Step(0.02f);
    // Both move; a ray that sees only the cars finds the car where it is now.
    car->node()->SetPosition({0.f, 0.f, 5.f});
    wall->node()->SetPosition({0.f, 0.f, 3.f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.f, 0.f, 0.f}, kForward, 100.f, Layers::GetMask({"ItemCar"}), &hit));
    EXPECT_EQ(NameOf(hit), "car");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    // A ray that sees everything then finds the wall where it is now, in front of the car.
    ASSERT_TRUE(Physics::Raycast({0.f, 0.f, 0.f}, kForward, 100.f, Layers::kAllLayers, &hit));
    EXPECT_EQ(NameOf(hit), "wall");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    // A trigger moved onto the wall while only cars were looked at still reports the overlap.
    Collider* pickup = AddBox(world, "pickup", {30.f, 0.f, 0.f}, 0, true);
    // Steps once with the pickup far away, so the overlap checked at the end can come only from
    // the later move.
    world.Step(0.02f);
    pickup->node()->SetPosition({0.f, 0.f, 3.f});
    // The pickup is on the default layer, which this mask leaves out. The ray is here mainly to
    // run a query limited to cars between the pickup's move and the next step.
    EXPECT_FALSE(Physics::Raycast({0.f, 0.f, 0.f}, kForward, 100.f, Layers::GetMask({"ItemCar"}), &hit) &&
                 NameOf(hit) == "pickup");
    world.Step(0.02f);
    EXPECT_TRUE(world.physics().AreOverlapping(*pickup, *wall));
}
