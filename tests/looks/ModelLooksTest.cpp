// The model catalogue's looks: every hero car, robot form, traffic vehicle and obstacle gets its
// meshes within the triangle budget a race view allows, on the nodes the race moves.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/Collider.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/World.h"
#include "game/data/Names.h"
#include "game/models/RaceModels.h"
#include "game/models/RoadItemModels.h"
#include "game/models/looks/HeroCarLook.h"
#include "game/models/looks/HeroKartBody.h"
#include "game/models/looks/RobotLook.h"
#include "game/models/looks/TrafficCarLook.h"

namespace {

using engine::Vec3;

// Robot heights as the robot forms are built.
float RobotHeight(engine::Node& robot) {
    // The head sits at 0.9 of the height (torso at 0.6, head 0.3 above it).
    engine::Node* head = robot.FindDeep("Head");
    // Works back from the head's world height: a head at 1.8 means a robot 2.0 tall. This holds
    // only while the robot stands at height 0, as a freshly built one does here. Without a "Head"
    // node the result is 0.
    return head ? head->position().y / 0.9f : 0.f;
}

TEST(ModelLooksTest, EveryHeroCarHasItsBodyDriverAndFourWheelsWithinBudget) {
    game::RaceModels::Register();
    engine::World world;
    for (std::string_view name : game::names::kHeroCars) {
        SCOPED_TRACE(std::string(name));
        // These are the shared meshes of the look. The wheel and driver checks below compare mesh
        // pointers, so an equal-looking copy on the car would not pass.
        const auto& meshes = game::looks::HeroCarLook::Get(name);
        ASSERT_TRUE(meshes.body && meshes.driver && meshes.wheel);
        EXPECT_FALSE(meshes.body->empty() || meshes.driver->empty() || meshes.wheel->empty());
        std::printf("look %s: %d triangles\n", std::string(name).c_str(), meshes.Triangles());
        // The lower bound catches a look that lost most of its parts, which the upper bound alone
        // would let through.
        EXPECT_GE(meshes.Triangles(), 400);
        EXPECT_LE(meshes.Triangles(), 1500);

        engine::Node* car = engine::PrefabRegistry::Instance().Build(name, world);
        ASSERT_NE(car, nullptr);
        const std::string model(name);
        auto* body = car->Find(model + "che")->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->castBlobShadow);
        // The body stands on the ground: its shadow lies just under it.
        EXPECT_LT(body->mesh->bounds().min.y, 0.15f);
        int wheels = 0;
        // A wheel needs both a node name containing "lun" and the shared wheel mesh, so a wheel
        // node drawn with some other mesh leaves the count short.
        for (auto* r : car->GetComponentsInChildren<engine::MeshRenderer>())
            if (r->node()->name().find("lun") != std::string::npos && r->mesh == meshes.wheel) ++wheels;
        EXPECT_EQ(wheels, 4);
        // The driver is found by position, as the first child of the node named after the model;
        // putting another child before it breaks this check.
        EXPECT_EQ(car->Find(model)->GetChild(0)->GetComponent<engine::MeshRenderer>()->mesh, meshes.driver);
        // Dressing twice changes nothing.
        game::looks::HeroCarLook::Dress(*car, name);
        // One body, one driver and four wheels make six. A second Dress that added renderers
        // instead of reusing them would raise the number.
        EXPECT_EQ(car->GetComponentsInChildren<engine::MeshRenderer>().size(), 6u);
    }
}

TEST(ModelLooksTest, HeroCarsDifferInShapeAndColour) {
    const auto& cars = game::names::kHeroCars;
    for (size_t i = 0; i < cars.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a car with itself.
        for (size_t j = i + 1; j < cars.size(); ++j) {
            SCOPED_TRACE(std::string(cars[i]) + " / " + std::string(cars[j]));
            const engine::Aabb a = game::looks::HeroCarLook::Get(cars[i]).body->bounds();
            const engine::Aabb b = game::looks::HeroCarLook::Get(cars[j]).body->bounds();
            // Compares the extents of the boxes, so an offset between two bodies does not count as
            // a difference. Bodies of 2.4 x 1.5 x 3.5 and 2.4 x 1.2 x 3.5 differ by 0.3 in height,
            // and that one axis is enough to pass.
            const Vec3 d = glm::abs((a.max - a.min) - (b.max - b.min));
            EXPECT_GT(glm::max(d.x, glm::max(d.y, d.z)), 0.15f) << "the two bodies have the same size";
            const Vec3 ca(game::looks::HeroKartBody::Colors(cars[i]).paint);
            const Vec3 cb(game::looks::HeroKartBody::Colors(cars[j]).paint);
            // The distance is taken over the three channels together: (1, 0, 0) and (0.8, 0, 0)
            // are only 0.2 apart and fail, while (1, 0, 0) and (0, 0, 1) are about 1.41 apart.
            EXPECT_GT(glm::length(ca - cb), 0.35f) << "the two heroes share a colour";
        }
    }
}

TEST(ModelLooksTest, EveryRobotFormHasAMeshOnEachLimbWithinBudget) {
    game::RaceModels::Register();
    engine::World world;
    std::vector<float> heights;
    for (std::string_view name : game::names::kRobots) {
        SCOPED_TRACE(std::string(name));
        engine::Node* robot = engine::PrefabRegistry::Instance().Build(name, world);
        ASSERT_NE(robot, nullptr);
        const float height = RobotHeight(*robot);
        heights.push_back(height);
        // The height is part of the lookup, so it is measured on the built robot. The pointer
        // comparison below holds only if this returns the very meshes the build put on the limbs.
        const auto& parts = game::looks::RobotLook::Get(name, height);
        std::printf("look %s: %d triangles\n", std::string(name).c_str(),
                    game::looks::RobotLook::Triangles(parts));
        EXPECT_GE(game::looks::RobotLook::Triangles(parts), 300);
        EXPECT_LE(game::looks::RobotLook::Triangles(parts), 1500);
        int shadows = 0;
        // The parts and kPartNames run in parallel: index i must mean the same limb in both.
        for (size_t i = 0; i < parts.size(); ++i) {
            engine::Node* part = robot->FindDeep(game::looks::RobotLook::kPartNames[i]);
            ASSERT_NE(part, nullptr);
            auto* r = part->GetComponent<engine::MeshRenderer>();
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->mesh, parts[i]);
            EXPECT_FALSE(r->mesh->empty());
            if (r->castBlobShadow) ++shadows;
        }
        // The feet touch the ground, where the legs' shadows fall.
        for (const char* leg : {"LegL", "LegR"}) {
            engine::Node* n = robot->FindDeep(leg);
            auto* r = n->GetComponent<engine::MeshRenderer>();
            // World bounds take in where the leg hangs on the robot, so this fails for a leg that
            // floats or sinks by more than 0.05, even if its mesh is right.
            EXPECT_NEAR(r->WorldBounds().min.y, 0.f, 0.05f) << leg;
        }
        EXPECT_EQ(shadows, 2);
    }
    EXPECT_EQ(heights.size(), 5u);
}

TEST(ModelLooksTest, EveryTrafficVehicleAndObstacleIsDressedToItsBox) {
    game::RaceModels::Register();
    engine::World world;
    int vehicles = 0;
    for (const auto& t : game::names::kItemTemplates) {
        // IsCar splits the template list; the templates skipped here are the ones the pickup tests
        // go through.
        if (!game::RoadItemModels::IsCar(t.name)) continue;
        SCOPED_TRACE(std::string(t.name));
        ++vehicles;
        engine::Node* root = game::RoadItemModels::Build(world, t.name);
        ASSERT_NE(root, nullptr);
        // The collider's size is the box the look must fit. Dress and Get below are given the same
        // name and size, so the meshes measured are those for this vehicle.
        const Vec3 size = root->GetComponent<engine::BoxCollider>()->size;
        engine::Node* shell = root->Find(std::string(t.name) + "che");
        ASSERT_NE(shell, nullptr);
        game::looks::TrafficCarLook::Dress(*shell, t.name, size);
        const auto& meshes = game::looks::TrafficCarLook::Get(t.name, size);
        ASSERT_TRUE(meshes.body);
        EXPECT_FALSE(meshes.body->empty());
        std::printf("look %s: %d triangles\n", std::string(t.name).c_str(), meshes.Triangles());
        EXPECT_LE(meshes.Triangles(), 1000);
        // The look fills its box: within it, and no smaller than most of it.
        const engine::Aabb b = meshes.body->bounds();
        EXPECT_GE(b.min.y, -0.01f);
        EXPECT_LT(b.min.y, 0.5f);
        EXPECT_LE(b.max.x - b.min.x, size.x + 0.3f);
        // The length has a limit on both sides: for a box 5 long the body must measure from 4 to
        // 5.4. The width has only an upper limit, the box plus 0.3.
        EXPECT_GE(b.max.z - b.min.z, size.z * 0.8f);
        EXPECT_LE(b.max.z - b.min.z, size.z + 0.4f);
        int wheels = 0;
        for (int i = 0; i < shell->childCount(); ++i) {
            engine::Node* c = shell->GetChild(i);
            if (c->name().find("lun") != std::string::npos) {
                EXPECT_NE(c->GetComponent<engine::MeshRenderer>(), nullptr);
                ++wheels;
            }
        }
        // Wheels are optional, but node and mesh go together: a look with a wheel mesh needs at
        // least one "lun" child, and a look without one must have none.
        EXPECT_EQ(wheels > 0, meshes.wheel != nullptr);
        EXPECT_NE(shell->GetComponent<engine::MeshRenderer>(), nullptr);
    }
    // Guards the loop itself: if IsCar matched too few templates, the checks above would be
    // skipped silently and still pass.
    EXPECT_EQ(vehicles, 11);
    EXPECT_FALSE(game::looks::TrafficCarLook::Get("NoSuchCar", Vec3(1.f)).body);
}

}  // namespace
