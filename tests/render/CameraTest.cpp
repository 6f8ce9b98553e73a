/*
 * Checks the path from a camera to a list of things to draw: projecting points, finding the main
 * camera, reading material colours, computing world bounds, and culling and sorting in DrawList.
 * The tests share a left-handed frame in which an unrotated camera looks along +z. Each test that
 * needs nodes creates its own World, and the two helpers return pointers to components on that
 * world's nodes, so these must not be used after the world is gone.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/MeshRenderer.h"
#include "engine/World.h"
#include "render/DrawList.h"

using engine::Vec3;
using engine::Vec4;

namespace {

engine::Camera* MakeCamera(engine::World& world, const Vec3& position, const Vec3& euler) {
    engine::Node* n = world.CreateNode("cam");
    n->SetPosition(position);
    n->SetEulerAngles(euler);
    auto* c = n->AddComponent<engine::Camera>();
    // The 2:1 picture size puts its centre at pixel (100, 50), which the screen point test relies
    // on.
    c->SetPixelSize(200, 100);
    return c;
}

engine::MeshRenderer* MakeBox(engine::World& world, const Vec3& position, const char* name = "box") {
    auto mesh = std::make_shared<engine::Mesh>(name);
    // A box of side 1 around the node's origin, so it reaches 0.5 each way before scaling. The
    // bounds and shadow figures below follow from this.
    mesh->AddBox(engine::Mat4(1.f), Vec3(1.f), Vec4(1.f));
    engine::Node* n = world.CreateNode(name);
    n->SetPosition(position);
    return n->AddComponent<engine::MeshRenderer>(mesh);
}

}  // namespace

TEST(CameraProjection, WorldPointsLandWhereTheLeftHandedFrameSays) {
    struct Case {
        Vec3 cameraEuler;
        Vec3 point;
        // Expected viewport side: −1 left/below, 0 centre, +1 right/above.
        int sideX, sideY;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 10}, 0, 0},       {{0, 0, 0}, {3, 0, 10}, 1, 0},   {{0, 0, 0}, {-3, 0, 10}, -1, 0},
        {{0, 0, 0}, {0, 3, 10}, 0, 1},       {{0, 0, 0}, {0, -3, 10}, 0, -1}, {{0, 90, 0}, {10, 0, 0}, 0, 0},
        {{0, 90, 0}, {10, 0, -3}, 1, 0},      // facing +x, −z is on the right
        {{30, 0, 0}, {0, -10, 17.3f}, 0, 0},  // pitched down 30°
    };
    for (const Case& c : cases) {
        engine::World world;
        engine::Camera* cam = MakeCamera(world, Vec3(0.f), c.cameraEuler);
        Vec3 v = cam->WorldToViewportPoint(c.point);
        // Viewport coordinates have their centre at 0.5, and the band from 0.48 to 0.52 counts as
        // centred. The pitched case needs it: 10 / 17.3 is about 0.578 while tan 30° is about
        // 0.577, so the point is not exactly on the axis.
        auto side = [](float f) { return f > 0.52f ? 1 : (f < 0.48f ? -1 : 0); };
        EXPECT_EQ(side(v.x), c.sideX) << c.point.x << "," << c.point.y << "," << c.point.z << " → " << v.x;
        EXPECT_EQ(side(v.y), c.sideY) << c.point.x << "," << c.point.y << "," << c.point.z << " → " << v.y;
        // Every point in the table lies in front of its camera, including the rotated ones.
        EXPECT_GT(v.z, 0.f);
    }
}

TEST(CameraProjection, DepthRunsFromNearToFarAndBehindIsNegative) {
    engine::World world;
    engine::Camera* cam = MakeCamera(world, Vec3(0.f, 0.f, -5.f), Vec3(0.f));
    // Depth is measured from the camera, not the origin: from z = -5 to z = 5 is 10. The next
    // point, at z = -10, is 5 behind the camera and must come out negative.
    EXPECT_NEAR(cam->WorldToViewportPoint(Vec3(0.f, 0.f, 5.f)).z, 10.f, 1e-4f);
    EXPECT_LT(cam->WorldToViewportPoint(Vec3(0.f, 0.f, -10.f)).z, 0.f);
    engine::Mat4 p = cam->projectionMatrix();
    // Clip points are built with positive z, as the projection takes +z as forward. After dividing
    // by w, the near plane lands on -1 and the far plane on 1, the OpenGL depth range.
    engine::Vec4 nearClip = p * engine::Vec4(0.f, 0.f, cam->nearClipPlane, 1.f);
    engine::Vec4 farClip = p * engine::Vec4(0.f, 0.f, cam->farClipPlane, 1.f);
    EXPECT_NEAR(nearClip.z / nearClip.w, -1.f, 1e-4f);
    EXPECT_NEAR(farClip.z / farClip.w, 1.f, 1e-3f);
    // Screen points are in pixels of the last picture size.
    Vec3 s = cam->WorldToScreenPoint(Vec3(0.f, 0.f, 5.f));
    EXPECT_NEAR(s.x, 100.f, 1e-3f);
    EXPECT_NEAR(s.y, 50.f, 1e-3f);
}

TEST(CameraProjection, MainIsTheEnabledCameraTaggedMainCamera) {
    engine::World world;
    engine::Camera* other = MakeCamera(world, Vec3(0.f), Vec3(0.f));
    // An enabled camera without the tag isn't used as a fallback, so the result is null rather
    // than `other`. The same holds at the end, once the tagged camera is disabled.
    EXPECT_EQ(engine::Camera::main(), nullptr);
    engine::Camera* main = MakeCamera(world, Vec3(0.f), Vec3(0.f));
    main->node()->SetTag("MainCamera");
    EXPECT_EQ(engine::Camera::main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
    (void)other;
}

TEST(MaterialColor, ColorPropertyByName) {
    engine::Material m;
    EXPECT_TRUE(m.SetColor("_Color", Vec4(1.f, 1.f, 1.f, 0.25f)));
    EXPECT_EQ(m.GetColor("_Color").a, 0.25f);
    // A name the material doesn't have is refused and leaves the colour untouched, so alpha stays
    // 0.25. Reading that name gives white, not the stored colour.
    EXPECT_FALSE(m.SetColor("_TintColor", Vec4(0.f)));
    EXPECT_EQ(m.color.a, 0.25f);
    EXPECT_EQ(m.GetColor("_TintColor"), Vec4(1.f));
}

TEST(MeshRendererBounds, WorldBoundsFollowTheNode) {
    engine::World world;
    engine::MeshRenderer* r = MakeBox(world, Vec3(10.f, 0.f, 0.f));
    r->node()->SetLocalScale(Vec3(2.f, 1.f, 1.f));
    r->node()->SetEulerAngles(Vec3(0.f, 90.f, 0.f));
    // Scale applies before rotation. The side stretched to 2 along x is turned onto z, giving z
    // from -1 to 1, while x keeps its half width of 0.5: 10 - 0.5 = 9.5. The other order would put
    // min.x at 9.
    engine::Aabb b = r->WorldBounds();
    EXPECT_NEAR(b.min.x, 9.5f, 1e-4f);
    EXPECT_NEAR(b.max.z, 1.f, 1e-4f);
    EXPECT_FALSE(r->IsTransparent());
    // Alpha below 1 is enough to make the renderer transparent, without setting the material's
    // transparent flag.
    r->material.color.a = 0.5f;
    EXPECT_TRUE(r->IsTransparent());
}

TEST(DrawListBuild, KeepsWhatTheCameraSeesAndSortsTransparentFarFirst) {
    engine::World world;
    engine::Camera* cam = MakeCamera(world, Vec3(0.f), Vec3(0.f));
    MakeBox(world, Vec3(0.f, 0.f, 10.f), "opaque");
    MakeBox(world, Vec3(0.f, 0.f, -10.f), "behind");
    MakeBox(world, Vec3(0.f, 0.f, 2000.f), "past far plane");
    engine::MeshRenderer* hidden = MakeBox(world, Vec3(0.f, 0.f, 5.f), "inactive");
    hidden->node()->SetActive(false);
    engine::MeshRenderer* masked = MakeBox(world, Vec3(0.f, 0.f, 5.f), "masked");
    masked->node()->SetLayer(5);
    // Clears bit 5 and keeps the other layers, so the masked box is dropped although it stands in
    // full view.
    cam->cullingMask = ~(1 << 5);
    engine::MeshRenderer* faded = MakeBox(world, Vec3(0.f, 0.f, 5.f), "faded");
    // A fully faded box must appear in neither list.
    faded->material.color.a = 0.f;
    // Neither ascending nor descending, so keeping or reversing the creation order would fail the
    // sort check.
    const float depths[] = {4.f, 20.f, 8.f};
    for (float d : depths) {
        engine::MeshRenderer* t = MakeBox(world, Vec3(1.f, 0.f, d), "glass");
        // These boxes keep alpha 1 and count as transparent through the flag alone.
        t->material.transparent = true;
        t->castBlobShadow = true;
    }

    render::DrawList list;
    list.Build(world, *cam);
    ASSERT_EQ(list.opaque.size(), 1u);
    EXPECT_EQ(list.opaque[0].renderer->node()->name(), "opaque");
    // The boxes behind the camera and past the far plane are counted. The inactive, masked and
    // fully faded ones are left out without being counted as culled.
    EXPECT_EQ(list.culled, 2);
    ASSERT_EQ(list.transparent.size(), 3u);
    // Depth is the distance along the view axis to the box's centre. For the nearest box, at x = 1
    // and z = 4, it is 4 and not the straight-line distance of about 4.12.
    EXPECT_FLOAT_EQ(list.transparent[0].depth, 20.f);
    EXPECT_FLOAT_EQ(list.transparent[1].depth, 8.f);
    EXPECT_FLOAT_EQ(list.transparent[2].depth, 4.f);
    ASSERT_EQ(list.shadows.size(), 3u);
    // Each blob lies on the ground under its box (the box's bottom), as wide as its footprint × scale.
    const engine::Mat4& s = list.shadows[0].model;
    // Column 3 of the matrix holds the position: the box's bottom at -0.5, raised by 0.03, gives
    // -0.47. The three glass boxes share height and size, so it doesn't matter which shadow comes
    // first.
    EXPECT_NEAR(s[3].y, -0.5f + 0.03f, 1e-4f);
    // The length of column 0 is the blob's width: a footprint of 1 times a scale of 1.3.
    EXPECT_NEAR(glm::length(engine::Vec3(s[0])), 1.3f, 1e-4f);
}
