// The road pickups' looks: every pickup template but the tutorial trigger is dressed on its
// "Box" within its triangle budget and the size of its trigger, the spinning ones turn and bob
// without moving their trigger, and a row of them drawn from the chase camera shows each one.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "LookScene.h"
#include "engine/Collider.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "game/data/Names.h"
#include "game/models/RaceModels.h"
#include "game/models/RoadItemModels.h"
#include "game/models/looks/PickupLook.h"
#include "game/props/PickupSpin.h"

namespace {

using engine::Vec3;

// Triangles a pickup may use: a race view shows dozens of coins at once.
int Budget(std::string_view name) {
    return name.starts_with("Coin") ? 100 : 200;
}

std::vector<std::string_view> Pickups() {
    std::vector<std::string_view> out;
    for (const auto& t : game::names::kItemTemplates)
        if (!game::RoadItemModels::IsCar(t.name)) out.push_back(t.name);
    return out;
}

Vec3 TriggerSize(engine::Node& root) {
    engine::Node* item = root.Find("Item");
    auto* box = item ? item->GetComponent<engine::BoxCollider>() : nullptr;
    return box ? box->size : Vec3(0.f);
}

TEST(PickupLooksTest, EveryPickupIsDressedWithinItsBudgetAndItsTrigger) {
    engine::World world;
    int dressed = 0;
    for (std::string_view name : Pickups()) {
        SCOPED_TRACE(std::string(name));
        engine::Node* root = game::RoadItemModels::Build(world, name);
        ASSERT_NE(root, nullptr);
        const auto& meshes = game::looks::PickupLook::Get(name);
        if (name == "GuideItem") {
            // The tutorial trigger is never seen.
            EXPECT_FALSE(meshes.body);
            EXPECT_TRUE(root->GetComponentsInChildren<engine::MeshRenderer>().empty());
            continue;
        }
        ++dressed;
        ASSERT_TRUE(meshes.body);
        std::printf("look %s: %d triangles\n", std::string(name).c_str(), meshes.Triangles());
        EXPECT_LE(meshes.Triangles(), Budget(name));
        engine::Node* box = root->Find("Box");
        ASSERT_NE(box, nullptr);
        auto* body = box->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->mesh, meshes.body);
        if (meshes.glow) {
            auto* glow = box->Find("Glow")->GetComponent<engine::MeshRenderer>();
            EXPECT_EQ(glow->mesh, meshes.glow);
            EXPECT_TRUE(glow->material.unlit);
        }
        // Fills most of its trigger and stays inside it (a bob's height of slack above).
        const Vec3 trigger = TriggerSize(*root);
        engine::Aabb b = body->WorldBounds();
        for (auto* r : box->GetComponentsInChildren<engine::MeshRenderer>()) {
            const engine::Aabb rb = r->WorldBounds();
            b.min = glm::min(b.min, rb.min);
            b.max = glm::max(b.max, rb.max);
        }
        const Vec3 extent = b.max - b.min;
        EXPECT_GE(b.min.y, -0.01f);
        EXPECT_LE(b.max.y, trigger.y + 0.3f);
        EXPECT_LE(glm::max(extent.x, extent.z), glm::max(trigger.x, trigger.z) + 0.2f);
        EXPECT_GE(glm::max(extent.x, glm::max(extent.y, extent.z)), 0.6f * glm::max(trigger.x, trigger.y));
        // Dressing twice adds nothing.
        const size_t renderers = root->GetComponentsInChildren<engine::MeshRenderer>().size();
        game::looks::PickupLook::Dress(*root, name);
        EXPECT_EQ(root->GetComponentsInChildren<engine::MeshRenderer>().size(), renderers);
    }
    EXPECT_EQ(dressed, 11);
}

TEST(PickupLooksTest, SpinningPickupsTurnAndBobWhileTheirTriggerStays) {
    struct Case {
        const char* name;
        bool spins;
    };
    const Case cases[] = {{"CoinSmall", true},     {"CoinBig", true},     {"ColorEgg", true},
                          {"RandomPropBox", true}, {"PropMissile", true}, {"SpeedPad", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        engine::Node* root = game::RoadItemModels::Build(world, c.name);
        ASSERT_NE(root, nullptr);
        engine::Node* box = root->Find("Box");
        engine::Node* item = root->Find("Item");
        const Vec3 itemAt = item->position();
        const Vec3 rest = box->localPosition();
        const Vec3 face0 = box->forward();
        float lowest = rest.y, highest = rest.y;
        bool turned = false;
        for (int i = 0; i < 60; ++i) {
            world.Step(1.f / 30.f);
            lowest = glm::min(lowest, box->localPosition().y);
            highest = glm::max(highest, box->localPosition().y);
            if (glm::dot(box->forward(), face0) < 0.9f) turned = true;
            EXPECT_NEAR(box->forward().y, 0.f, 1e-4f);
        }
        EXPECT_EQ(turned, c.spins);
        EXPECT_EQ(box->GetComponent<game::PickupSpin>() != nullptr, c.spins);
        if (c.spins) {
            EXPECT_GT(highest - lowest, 0.1f);
        }
        EXPECT_NEAR(box->localPosition().x, rest.x, 1e-5f);
        EXPECT_NEAR(box->localPosition().z, rest.z, 1e-5f);
        EXPECT_LT(glm::length(item->position() - itemAt), 1e-5f);
    }
}

TEST(PickupLooksTest, ThirtyCoinsInViewDrawWellWithinARaceViewsBudget) {
    looktest::OffscreenView view(960, 540);
    ASSERT_TRUE(view.Ready()) << view.why();
    engine::World world;
    // Three lanes of ten coins ahead of the chase camera, a prop box and a pad among them.
    for (int lane = -1; lane <= 1; ++lane)
        for (int i = 0; i < 10; ++i)
            game::RoadItemModels::Build(world, "CoinSmall")
                ->SetPosition(Vec3(9.f * static_cast<float>(lane), 0.f, 12.f + 6.f * static_cast<float>(i)));
    game::RoadItemModels::Build(world, "RandomPropBox")->SetPosition(Vec3(4.5f, 0.f, 30.f));
    game::RoadItemModels::Build(world, "SpeedPad")->SetPosition(Vec3(-4.5f, 0.f, 40.f));
    looktest::AddCameraLookingAt(world, Vec3(0.f, 8.5f, -10.f), Vec3(0.f, 0.f, 30.f));
    looktest::AddSun(world);
    looktest::AddFloor(world, 200.f, engine::Vec4(0.3f, 0.31f, 0.34f, 1.f));
    world.Step(0.02f);
    const render::Image image = view.Draw(world);
    EXPECT_TRUE(image.WritePng(looktest::PicturePath("coins-ahead")));
    std::printf("30 coins ahead: %d triangles, %d draw calls, %d culled\n", view.stats().triangles,
                view.stats().drawCalls, view.stats().culled);
    EXPECT_EQ(view.stats().culled, 0) << "every coin is in view";
    // A sixth of the 20k a whole race view may use, blob shadows and sky included.
    EXPECT_LE(view.stats().triangles, 3500);
}

// Each pickup in a row on a dark road, seen from a little above as the chase camera does: the
// picture is kept, and each pickup must show where it stands.
TEST(PickupLooksTest, ARowOfPickupsShowsEachOneFromTheChaseCamera) {
    looktest::OffscreenView view(1280, 480);
    ASSERT_TRUE(view.Ready()) << view.why();
    game::RaceModels::Register();
    engine::World world;
    struct Placed {
        std::string name;
        Vec3 centre;
    };
    std::vector<Placed> placed;
    float x = 0.f;
    for (std::string_view name : Pickups()) {
        if (name == "GuideItem") continue;
        engine::Node* root = game::RoadItemModels::Build(world, name);
        ASSERT_NE(root, nullptr);
        const Vec3 size = TriggerSize(*root);
        x += size.x * 0.5f + 0.8f;
        root->SetPosition(Vec3(x, 0.f, 0.f));
        // The look's middle; a flat pad is seen on its chevrons.
        const float y = name == "SpeedPad" ? 0.05f : size.y * 0.5f;
        placed.push_back({std::string(name), Vec3(x, y, name == "SpeedPad" ? 2.5f : 0.f)});
        x += size.x * 0.5f + 0.8f;
    }
    engine::Camera* camera =
        looktest::AddCameraLookingAt(world, Vec3(x * 0.5f, 9.f, -26.f), Vec3(x * 0.5f, 0.5f, 0.f));
    looktest::AddSun(world);
    looktest::AddFloor(world, 200.f, engine::Vec4(0.3f, 0.31f, 0.34f, 1.f));
    world.Step(0.02f);
    const render::Image image = view.Draw(world);
    EXPECT_TRUE(image.WritePng(looktest::PicturePath("pickups")));
    std::printf("pickup row: %d triangles\n", view.stats().triangles);
    // And the first ones close up, from the chase camera's height.
    {
        looktest::OffscreenView close(960, 480);
        ASSERT_TRUE(close.Ready()) << close.why();
        engine::World near;
        float nx = 0.f;
        for (std::string_view name : Pickups()) {
            if (name == "GuideItem" || name == "SpeedPad") continue;
            engine::Node* root = game::RoadItemModels::Build(near, name);
            nx += 2.6f;
            root->SetPosition(Vec3(nx, 0.f, 0.f));
        }
        looktest::AddCameraLookingAt(near, Vec3(nx * 0.5f + 2.f, 5.f, -15.f), Vec3(nx * 0.5f, 1.f, 0.f));
        looktest::AddSun(near);
        looktest::AddFloor(near, 200.f, engine::Vec4(0.3f, 0.31f, 0.34f, 1.f));
        near.Step(0.3f);
        EXPECT_TRUE(close.Draw(near).WritePng(looktest::PicturePath("pickups-close")));
    }
    const Vec3 floor = looktest::Color(image, 4, image.height - 4);
    for (const Placed& p : placed) {
        const Vec3 at = camera->WorldToScreenPoint(p.centre);
        const Vec3 c = looktest::Color(image, static_cast<int>(at.x), image.height - static_cast<int>(at.y));
        EXPECT_GT(glm::length(c - floor), 0.1f) << p.name << " is not drawn where it stands";
    }
}

}  // namespace
