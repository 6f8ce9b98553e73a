// The weapons' looks: each weapon is dressed on the look nodes its behaviour moves, within its
// triangle budget, on the layer the rays and blasts ignore; a line-up of them is drawn.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "LookScene.h"
#include "engine/Layers.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "game/data/Names.h"
#include "game/models/WeaponModels.h"
#include "game/models/looks/WeaponLook.h"
#include "game/props/FireBallBehaviour.h"
#include "game/props/GlovesBehaviour.h"
#include "game/props/TurtleShellBehaviour.h"

namespace {

using engine::Vec3;

// Builds every weapon by name into a test world and compares the result with the parts that
// WeaponLook lists for it: same meshes on the named nodes, sensible size, and no extra renderers
// when dressed twice. A second test starts from the behaviours and follows their node pointers to
// the renderers. The last test lays the weapons in a row, draws them and samples the picture at
// each one. BoundsOf supplies the world box that both the size check and the spacing of the row
// depend on.
engine::Aabb BoundsOf(engine::Node& root) {
    // The box starts inside out, so the first renderer replaces both corners. With no renderer it
    // stays that way, its extent is negative, and the lower size limit in the first test fails.
    engine::Aabb b{Vec3(1e9f), Vec3(-1e9f)};
    for (auto* r : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const engine::Aabb rb = r->WorldBounds();
        b.min = glm::min(b.min, rb.min);
        b.max = glm::max(b.max, rb.max);
    }
    return b;
}

TEST(WeaponLooksTest, EveryWeaponIsDressedOnItsLookNodesWithinBudget) {
    engine::World world;
    for (std::string_view name : game::names::kWeapons) {
        SCOPED_TRACE(std::string(name));
        engine::Node* root = game::WeaponModels::Build(world, name);
        ASSERT_NE(root, nullptr);
        // The parts list is the yardstick for the loop below. It must not be empty, or the loop
        // would check nothing and pass.
        const auto& parts = game::looks::WeaponLook::Get(name);
        ASSERT_FALSE(parts.empty());
        const int triangles = game::looks::WeaponLook::Triangles(name);
        std::printf("look %s: %d triangles\n", std::string(name).c_str(), triangles);
        EXPECT_GT(triangles, 20);
        EXPECT_LE(triangles, 300);
        for (const auto& p : parts) {
            engine::Node* n = root->Find(std::string(p.node));
            ASSERT_NE(n, nullptr) << p.node;
            auto* r = n->GetComponent<engine::MeshRenderer>();
            ASSERT_NE(r, nullptr) << p.node;
            // Compares the mesh handles, not their contents: the node has to carry the very mesh
            // of the table, so a lookalike copy fails.
            EXPECT_EQ(r->mesh, p.mesh);
            EXPECT_FALSE(r->mesh->empty());
            EXPECT_EQ(n->layer(), engine::Layers::kIgnoreRaycastLayer) << p.node;
        }
        // Big enough to see from the chase camera, small enough to stay a weapon.
        const engine::Aabb b = BoundsOf(*root);
        const Vec3 extent = b.max - b.min;
        const float largest = glm::max(extent.x, glm::max(extent.y, extent.z));
        EXPECT_GE(largest, 1.f);
        EXPECT_LE(largest, 9.f);
        // Build has already dressed the weapon, as the loop above showed. The count is taken
        // before a second Dress, which must reuse the renderers instead of stacking new ones on
        // the same nodes.
        const size_t renderers = root->GetComponentsInChildren<engine::MeshRenderer>(true).size();
        game::looks::WeaponLook::Dress(*root, name);
        EXPECT_EQ(root->GetComponentsInChildren<engine::MeshRenderer>(true).size(), renderers);
    }
    EXPECT_TRUE(game::looks::WeaponLook::Get("NoSuchWeapon").empty());
}

TEST(WeaponLooksTest, TheNodesTheBehavioursMoveCarryTheLook) {
    engine::World world;
    engine::Node* fire = game::WeaponModels::Build(world, game::names::kFireBall);
    auto* ball = fire->GetComponent<game::FireBallBehaviour>();
    ASSERT_EQ(ball->fireTransList.size(), 3u);
    for (engine::Node* n : ball->fireTransList) {
        auto* r = n->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->material.unlit) << "fire glows";
    }
    engine::Node* gloves = game::WeaponModels::Build(world, game::names::kGloves);
    auto* g = gloves->GetComponent<game::GlovesBehaviour>();
    // Both pointers are followed right below, so the test stops here if either is unset.
    ASSERT_TRUE(g->leftGloveAnim && g->rightGloveAnim);
    auto* left = g->leftGloveAnim->GetComponent<engine::MeshRenderer>();
    auto* right = g->rightGloveAnim->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(left && right);
    // Mirror twins: the thumbs point at each other.
    EXPECT_NEAR(left->mesh->bounds().max.x, -right->mesh->bounds().min.x, 1e-3f);
    for (std::string_view name : {game::names::kGreenShell, game::names::kRedShell}) {
        engine::Node* root = game::WeaponModels::Build(world, name);
        auto* shell = root->GetComponent<game::TurtleShellBehaviour>();
        ASSERT_NE(shell->shellTrans, nullptr);
        auto* r = shell->shellTrans->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(r, nullptr);
        // The spinning shell sits on the road.
        EXPECT_NEAR(r->WorldBounds().min.y, 0.f, 0.05f) << name;
    }
    // The two shells share one shape and differ in paint: the upper corners of their bounds agree,
    // while the colour at the middle of the vertex list does not.
    const engine::Aabb green = game::looks::WeaponLook::Get(game::names::kGreenShell)[0].mesh->bounds();
    const engine::Aabb red = game::looks::WeaponLook::Get(game::names::kRedShell)[0].mesh->bounds();
    EXPECT_NEAR(glm::length(green.max - red.max), 0.f, 1e-4f);
    const auto& greenColors = game::looks::WeaponLook::Get(game::names::kGreenShell)[0].mesh->colors();
    const auto& redColors = game::looks::WeaponLook::Get(game::names::kRedShell)[0].mesh->colors();
    EXPECT_NE(greenColors[greenColors.size() / 2], redColors[redColors.size() / 2]);
}

TEST(WeaponLooksTest, ALineUpOfWeaponsShowsEachOne) {
    looktest::OffscreenView view(1280, 480);
    ASSERT_TRUE(view.Ready()) << view.why();
    engine::World world;
    struct Placed {
        std::string name;
        Vec3 centre;
    };
    std::vector<Placed> placed;
    // Running edge of the row. Each weapon moves it by half its width plus 0.8 before it is placed
    // and again afterwards, which leaves 1.6 between neighbours. With widths 2 and 4, the first
    // stands at 1.8, the edge moves to 3.6 and the second stands at 6.4.
    float x = 0.f;
    for (std::string_view name : game::names::kWeapons) {
        engine::Node* root = game::WeaponModels::Build(world, name);
        ASSERT_NE(root, nullptr);
        // Turned three quarters towards the camera, as a car alongside would see it.
        root->SetEulerAngles(Vec3(0.f, 210.f, 0.f));
        // Measured after the turn, because turning changes the width along x. Only the width is
        // used, so it does not matter that the weapon has yet to be moved.
        const engine::Aabb b0 = BoundsOf(*root);
        x += (b0.max.x - b0.min.x) * 0.5f + 0.8f;
        root->SetPosition(Vec3(x, 0.f, 0.f));
        // Looked for at its first look part (the gloves' middle is the car between them).
        engine::Node* part = root->Find(std::string(game::looks::WeaponLook::Get(name)[0].node));
        // Read again after the move, so the stored centre is where the part stands in the row.
        const engine::Aabb b = part->GetComponent<engine::MeshRenderer>()->WorldBounds();
        placed.push_back({std::string(name), (b.min + b.max) * 0.5f});
        x += (b0.max.x - b0.min.x) * 0.5f + 0.8f;
    }
    // The row runs from 0 to x, so half of x puts the camera opposite its middle.
    engine::Camera* camera =
        looktest::AddCameraLookingAt(world, Vec3(x * 0.5f, 8.f, -30.f), Vec3(x * 0.5f, 1.5f, 0.f));
    looktest::AddSun(world);
    looktest::AddFloor(world, 200.f, engine::Vec4(0.3f, 0.31f, 0.34f, 1.f));
    world.Step(0.02f);
    const render::Image image = view.Draw(world);
    EXPECT_TRUE(image.WritePng(looktest::PicturePath("weapons")));
    // The ones on the road close up, as the chase camera meets them.
    {
        // A view and a world of their own keep the row out of this picture. Only the writing of
        // the file is checked here.
        looktest::OffscreenView close(960, 480);
        ASSERT_TRUE(close.Ready()) << close.why();
        engine::World near;
        const std::string_view onRoad[] = {game::names::kBananaPeel, game::names::kMine,
                                           game::names::kMissile, game::names::kGreenShell,
                                           game::names::kRedShell};
        // Five weapons in steps of 4 stand at -8, -4, 0, 4 and 8, centred on the camera's x of 0.
        float nx = -8.f;
        for (std::string_view name : onRoad) {
            engine::Node* root = game::WeaponModels::Build(near, name);
            root->SetPosition(Vec3(nx, 0.f, 0.f));
            root->SetEulerAngles(Vec3(0.f, 160.f, 0.f));
            nx += 4.f;
        }
        looktest::AddCameraLookingAt(near, Vec3(0.f, 6.f, -14.f), Vec3(0.f, 0.8f, 0.f));
        looktest::AddSun(near);
        looktest::AddFloor(near, 200.f, engine::Vec4(0.3f, 0.31f, 0.34f, 1.f));
        near.Step(0.02f);
        EXPECT_TRUE(close.Draw(near).WritePng(looktest::PicturePath("weapons-close")));
    }
    // Image rows count from the top, so this pixel lies near the bottom left corner, where bare
    // floor is expected. It is the reference that each weapon has to differ from.
    const Vec3 floor = looktest::Color(image, 4, image.height - 4);
    for (const Placed& p : placed) {
        if (p.name == game::names::kMushroomReach) continue;  // faint dust, blended with the road
        const Vec3 at = camera->WorldToScreenPoint(p.centre);
        // Screen points count from the bottom and image rows from the top, hence the flip: in this
        // picture, 480 high, a point at y = 100 is read from row 380.
        const Vec3 c = looktest::Color(image, static_cast<int>(at.x), image.height - static_cast<int>(at.y));
        EXPECT_GT(glm::length(c - floor), 0.1f) << p.name << " is not drawn where it stands";
    }
}

}  // namespace
