// A small race-like scene to look at: road with kerbs and lane marks, cars with blob shadows, a
// see-through shield, trees, hills, sky and fog. Set MR_RENDER_DEMO=/path/picture.png to keep the
// picture somewhere to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>

#include "TestOutput.h"
#include "TestScene.h"
#include "render/Frontend.h"

using engine::Mat4;
using engine::Mesh;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

// The scale is applied before the translation, so the position p is never stretched: At((0, 5, 0),
// (1, 0.35, 1)) flattens the shape but still puts it at height 5.
Mat4 At(const Vec3& p, const Vec3& scale = Vec3(1.f)) {
    return glm::scale(glm::translate(Mat4(1.f), p), scale);
}

// Callers that keep their own pointer can place one mesh many times, as the trees and hills do.
// The returned renderer lets them adjust shadow and material for that one placement.
engine::MeshRenderer* Place(engine::World& world, const std::string& name, std::shared_ptr<Mesh> mesh,
                            const Vec3& position, float yaw = 0.f) {
    engine::Node* n = world.CreateNode(name);
    n->SetPosition(position);
    n->SetEulerAngles(Vec3(0.f, yaw, 0.f));
    return n->AddComponent<engine::MeshRenderer>(std::move(mesh));
}

// The road bends gently to the right: frames every 4 units along a wide arc.
std::vector<engine::ExtrusionFrame> RoadPath() {
    // 81 frames run from s = -20, straight, to s = 300. Past 0 the sideways shift is s² · 0.0012
    // and the slope is its derivative: at s = 100 the road is 12 units to the right with slope
    // 0.24. Changing one factor without the other would skew the cross-section against the curve.
    std::vector<engine::ExtrusionFrame> path;
    for (int i = 0; i <= 80; ++i) {
        float s = static_cast<float>(i) * 4.f - 20.f;
        float bend = s > 0.f ? s * s * 0.0012f : 0.f;
        float slope = s > 0.f ? s * 0.0024f : 0.f;
        Vec3 forward = glm::normalize(Vec3(slope, 0.f, 1.f));
        // Crossing up with forward gives +x on the straight part, so positive profile x lies on
        // the right. The height of 0.02 keeps the asphalt clear of the ground plane at 0.
        path.push_back({Vec3(bend, 0.02f, s), glm::normalize(glm::cross(engine::kUp, forward)), engine::kUp});
    }
    return path;
}

std::shared_ptr<Mesh> RoadMesh() {
    auto road = std::make_shared<Mesh>("road");
    auto path = RoadPath();
    const Vec4 asphalt(0.30f, 0.31f, 0.34f, 1.f);
    road->AddExtrusion(path, {{-20.f, 0.f}, {20.f, 0.f}}, false, asphalt);
    // Kerbs: raised red and white stripes on both edges.
    for (float side : {-1.f, 1.f}) {
        // Both profiles must run from smaller to larger x, because an extrusion faces the left of
        // its profile. Hence the left kerb starts at its outer edge (-22) and the right one at its
        // inner edge (20).
        float inner = 20.f * side, outer = 22.f * side;
        std::vector<Vec2> kerb =
            side < 0.f ? std::vector<Vec2>{{outer, 0.f}, {outer, 0.3f}, {inner, 0.3f}, {inner, 0.f}}
                       : std::vector<Vec2>{{inner, 0.f}, {inner, 0.3f}, {outer, 0.3f}, {outer, 0.f}};
        road->AddExtrusion(path, kerb, false, [](int frame, int) {
            return frame % 2 ? Vec4(0.92f, 0.92f, 0.92f, 1.f) : Vec4(0.85f, 0.12f, 0.10f, 1.f);
        });
    }
    // Dashed lane marks, lifted a little above the asphalt.
    for (float x : {-6.7f, 6.7f}) {
        std::vector<engine::ExtrusionFrame> dash;
        // Stepping by two frames gives 4 units of mark, then 4 units of gap. The bound i + 1 keeps
        // path[i + 1] valid: with 81 frames the last dash joins frames 78 and 79.
        for (size_t i = 0; i + 1 < path.size(); i += 2) {
            auto a = path[i], b = path[i + 1];
            a.position.y = b.position.y = 0.05f;
            road->AddExtrusion({a, b}, {{x - 0.4f, 0.f}, {x + 0.4f, 0.f}}, false,
                               Vec4(0.95f, 0.95f, 0.9f, 1.f));
        }
    }
    return road;
}

// The car's origin is on the ground and its front points to +z: wheels of radius 0.45 centred at
// 0.45 just touch height 0, and the spoiler sits at z = -2.
std::shared_ptr<Mesh> CarMesh(const Vec4& paint) {
    auto car = std::make_shared<Mesh>("car");
    const Vec4 dark(0.12f, 0.12f, 0.14f, 1.f), glass(0.55f, 0.75f, 0.9f, 1.f);
    car->AddBox(At(Vec3(0.f, 0.9f, 0.f)), Vec3(2.4f, 0.8f, 4.4f), paint);
    // Cabin: a side silhouette, extruded across the car.
    Mat4 cabin = glm::rotate(At(Vec3(0.f, 1.3f, -0.3f)), glm::radians(90.f), Vec3(0.f, 1.f, 0.f));
    // After the quarter turn the outline's -x end points to the car's front and the 2.0 depth
    // spans its width. The base at 1.3 meets the top of the body, 0.9 + 0.8 / 2.
    car->AddPrism(cabin, {{-1.3f, 0.f}, {1.1f, 0.f}, {0.5f, 0.8f}, {-0.9f, 0.8f}}, 2.0f, glass);
    car->AddBox(At(Vec3(0.f, 1.45f, -2.0f)), Vec3(2.2f, 0.15f, 0.5f), paint);  // spoiler
    for (float x : {-1.25f, 1.25f}) {
        for (float z : {-1.4f, 1.4f}) {
            Mat4 wheel = glm::rotate(At(Vec3(x, 0.45f, z)), glm::radians(90.f), Vec3(0.f, 0.f, 1.f));
            car->AddCylinder(wheel, 0.45f, 0.45f, 0.5f, 10, dark);
        }
    }
    return car;
}

std::shared_ptr<Mesh> TreeMesh() {
    auto tree = std::make_shared<Mesh>("tree");
    tree->AddCylinder(At(Vec3(0.f, 1.f, 0.f)), 0.35f, 0.3f, 2.f, 6, Vec4(0.45f, 0.30f, 0.18f, 1.f));
    tree->AddCylinder(At(Vec3(0.f, 3.5f, 0.f)), 2.0f, 0.f, 3.5f, 7, Vec4(0.18f, 0.55f, 0.25f, 1.f));
    tree->AddCylinder(At(Vec3(0.f, 5.3f, 0.f)), 1.4f, 0.f, 2.6f, 7, Vec4(0.22f, 0.62f, 0.28f, 1.f));
    return tree;
}

void BuildDemo(engine::World& world) {
    engine::Camera* camera = rtest::AddCamera(world, Vec3(0.f, 8.5f, -12.f), Vec3(20.f, 0.f, 0.f));
    camera->skyTopColor = Vec4(0.25f, 0.50f, 0.90f, 1.f);
    camera->skyHorizonColor = Vec4(0.80f, 0.89f, 0.97f, 1.f);
    camera->fog = true;
    // Fog in the horizon's colour lets distant ground and hills melt into the sky without a
    // visible edge.
    camera->fogColor = camera->skyHorizonColor;
    camera->fogStart = 60.f;
    camera->fogEnd = 380.f;
    engine::Node* sunNode = world.CreateNode("Sun");
    sunNode->SetEulerAngles(Vec3(50.f, -30.f, 0.f));
    auto* sun = sunNode->AddComponent<engine::Light>();
    sun->intensity = 0.85f;

    auto ground = std::make_shared<Mesh>("ground");
    ground->AddPlane(Mat4(1.f), Vec2(1200.f), 8, 8, Vec4(0.45f, 0.68f, 0.32f, 1.f));
    Place(world, "ground", ground, Vec3(0.f));
    Place(world, "road", RoadMesh(), Vec3(0.f));

    const Vec4 paints[] = {{0.9f, 0.15f, 0.12f, 1.f}, {0.15f, 0.35f, 0.9f, 1.f}, {0.98f, 0.75f, 0.1f, 1.f}};
    const Vec3 spots[] = {{0.f, 0.f, 6.f}, {-9.f, 0.f, 22.f}, {8.f, 0.f, 34.f}};
    for (int i = 0; i < 3; ++i) {
        auto* car = Place(world, "car", CarMesh(paints[i]), spots[i], i == 2 ? 8.f : 0.f);
        car->castBlobShadow = true;
    }
    // A shield bubble around the middle car.
    auto bubble = std::make_shared<Mesh>("bubble");
    // The bubble is centred 1.2 above the ground with radius 3.2, so its lowest part dips below
    // the road and only a dome shows.
    bubble->AddSphere(Mat4(1.f), 3.2f, 2, Vec4(0.5f, 0.85f, 1.f, 1.f), true);
    auto* shield = Place(world, "shield", bubble, spots[1] + Vec3(0.f, 1.2f, 0.f));
    // The sphere's vertex colours are opaque; the see-through look comes from this renderer's
    // material, with alpha 0.35 and the transparent flag together.
    shield->material.color.a = 0.35f;
    shield->material.transparent = true;

    auto tree = TreeMesh();
    for (int i = 0; i < 24; ++i) {
        float z = static_cast<float>(i) * 14.f;
        // This repeats the bend used in RoadPath, so the two must change together or trees would
        // end up on the asphalt. Tree 5 has z = 70, bend 5.88 and offset 42, giving x = 47.88; the
        // smallest offset, 30, clears the kerb's outer edge at 22.
        float bend = z > 0.f ? z * z * 0.0012f : 0.f;
        float side = i % 2 ? 1.f : -1.f;
        Place(world, "tree", tree, Vec3(bend + side * (30.f + static_cast<float>(i % 3) * 6.f), 0.f, z));
    }
    auto hill = std::make_shared<Mesh>("hill");
    hill->AddSphere(At(Vec3(0.f), Vec3(1.f, 0.35f, 1.f)), 60.f, 1, Vec4(0.35f, 0.58f, 0.35f, 1.f));
    // The remainder keeps its sign in C++, so i = -1 moves a hill nearer, to z = 380, while i = 1
    // moves one back to 460; the other three stay at 420.
    for (int i = -2; i <= 2; ++i)
        Place(world, "hill", hill,
              Vec3(static_cast<float>(i) * 150.f + 40.f, -4.f, 420.f + static_cast<float>(i % 2) * 40.f));
}

}  // namespace

TEST(RenderDemo, DrawsTheDemoSceneToAPicture) {
    const char* keep = std::getenv("MR_RENDER_DEMO");
    // An empty variable counts as unset, so the picture then goes to the tests' picture directory.
    std::string file = keep && *keep ? keep : (testoutput::PictureDirectory() / "render-demo.png").string();
    engine::World world;
    BuildDemo(world);
    std::string error;
    // The assertion ends the test when rendering fails, before file_size could throw on an absent
    // file. The size limit is a coarse check that the picture has some detail, not that it looks
    // right.
    ASSERT_EQ(render::RenderToPng(world, file, 2, 1280, 720, &error), render::kRenderOk) << error;
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
}
