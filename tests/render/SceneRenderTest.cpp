#include <gtest/gtest.h>

#include "TestScene.h"
#include "engine/Log.h"
#include "engine/Mesh.h"

using namespace rtest;
using engine::Vec3;
using engine::Vec4;

namespace {

class SceneRender : public RenderFixture {};

// Red dominates green and blue clearly.
bool Reddish(const render::Rgba& p) {
    return p.r > 120 && p.r > p.g * 2 && p.r > p.b * 2;
}

}  // namespace

TEST_P(SceneRender, SkyAboveGroundBelowAndTheBoxWhereItProjects) {
    engine::World world;
    AddCamera(world, Vec3(0.f, 2.f, -10.f));
    AddSun(world);
    AddGround(world, 400.f, 0.f, kGreen);
    AddBox(world, Vec3(0.f, 2.f, 0.f), Vec3(2.f), kRed);
    render::Image image = Draw(world);
    ASSERT_EQ(image.width, width);
    ASSERT_EQ(image.height, height);

    // Top row: the sky, nearer its zenith colour than its horizon colour and blue above all.
    render::Rgba top = image.At(width / 2, 0);
    Vec3 t = Channels(top);
    EXPECT_LT(glm::distance(t, Vec3(kSkyTop)), glm::distance(t, Vec3(kSkyHorizon)))
        << int(top.r) << "," << int(top.g) << "," << int(top.b);
    EXPECT_GT(top.b, top.r);
    // Bottom row: the ground, green.
    render::Rgba bottom = image.At(width / 2, height - 1);
    EXPECT_GT(bottom.g, bottom.r + 30);
    EXPECT_GT(bottom.g, bottom.b + 30);
    // The box is straight ahead, at the camera's height: the middle of the picture.
    EXPECT_TRUE(Reddish(image.At(width / 2, height / 2)));
    // Beside the box (a quarter of the way in from the left), no red.
    EXPECT_FALSE(Reddish(image.At(width / 8, height / 2)));
}

TEST_P(SceneRender, ASmallerSceneScaleDrawsTheViewSmallerAndStretchesItOverThePicture) {
    engine::World world;
    engine::Camera* cam = AddCamera(world, Vec3(0.f, 2.f, -10.f));
    AddSun(world);
    AddGround(world, 400.f, 0.f, kGreen);
    AddBox(world, Vec3(0.f, 2.f, 0.f), Vec3(2.f), kRed);
    const render::Image full = Draw(world);
    EXPECT_EQ(renderer->lastFrame().sceneWidth, width);
    renderer->SetSceneScale(0.5f);
    const render::Image half = Draw(world);
    const render::FrameStats& stats = renderer->lastFrame();
    EXPECT_EQ(stats.sceneWidth, width / 2);
    EXPECT_EQ(stats.sceneHeight, height / 2);
    ASSERT_EQ(half.width, width);
    ASSERT_EQ(half.height, height);
    // The same picture, softer: sky on top, ground at the bottom, the box in the middle, right
    // up to the picture's edges.
    for (auto [x, y] : {std::pair{width / 2, 0}, std::pair{width / 2, height - 1},
                        std::pair{width / 2, height / 2}, std::pair{0, 0}, std::pair{width - 1, height - 1}})
        EXPECT_TRUE(Near(half.At(x, y), Channels(full.At(x, y)), 0.08f)) << x << ", " << y;
    EXPECT_TRUE(Reddish(half.At(width / 2, height / 2)));
    // Points on screen still count in the picture's pixels.
    EXPECT_EQ(cam->pixelWidth(), width);
    // Below the smallest share the view would be mush: it is held there; 1 is the full size.
    renderer->SetSceneScale(0.1f);
    Draw(world);
    EXPECT_EQ(renderer->lastFrame().sceneWidth, width / 2);
    renderer->SetSceneScale(1.f);
    Draw(world);
    EXPECT_EQ(renderer->lastFrame().sceneWidth, width);
}

TEST_P(SceneRender, LeftHandedFrameXIsRightYIsUp) {
    struct Case {
        Vec3 position;
        // Where the object must land, as fractions of the picture from the left and the top.
        float u, v;
    };
    // Camera at the origin looking along +z (the default) and, in the last cases, turned.
    const Case cases[] = {
        {{3.f, 0.f, 10.f}, 0.5f + 0.19f, 0.5f},
        {{-3.f, 0.f, 10.f}, 0.5f - 0.19f, 0.5f},
        {{0.f, 2.5f, 10.f}, 0.5f, 0.5f - 0.2f},
        {{0.f, -2.5f, 10.f}, 0.5f, 0.5f + 0.2f},
    };
    for (const Case& c : cases) {
        engine::World world;
        auto* camera = AddCamera(world, Vec3(0.f));
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = Vec4(0.f, 0.f, 0.f, 1.f);
        AddSun(world);
        AddBox(world, c.position, Vec3(1.f), kRed);
        render::Image image = Draw(world);
        int x = static_cast<int>(c.u * static_cast<float>(width));
        int y = static_cast<int>(c.v * static_cast<float>(height));
        EXPECT_TRUE(Reddish(image.At(x, y))) << "box at " << c.position.x << "," << c.position.y;
        // The mirror image of the spot stays dark.
        EXPECT_FALSE(Reddish(image.At(width - 1 - x, height - 1 - y)))
            << "box at " << c.position.x << "," << c.position.y;
    }
    // A camera turned 90° about y looks along +x: a box at +x is straight ahead, one at +z is
    // to its left and not in view.
    engine::World world;
    auto* camera = AddCamera(world, Vec3(0.f), Vec3(0.f, 90.f, 0.f));
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    AddSun(world);
    AddBox(world, Vec3(10.f, 0.f, 0.f), Vec3(1.f), kRed);
    AddBox(world, Vec3(0.f, 0.f, 10.f), Vec3(1.f), kBlue);
    render::Image image = Draw(world);
    EXPECT_TRUE(Reddish(image.At(width / 2, height / 2)));
    EXPECT_EQ(renderer->lastFrame().culled, 1);
}

TEST_P(SceneRender, TransparentPartsBlendBackToFront) {
    engine::World world;
    auto* camera = AddCamera(world, Vec3(0.f, 0.f, -10.f));
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Vec4(0.f, 0.f, 0.f, 1.f);
    // Lit evenly from every side so the colours are the material colours.
    auto* sun = AddSun(world);
    sun->intensity = 0.f;
    sun->ambientSkyColor = sun->ambientGroundColor = Vec3(1.f);
    // The near box is created first: drawing in creation order would put it under the far one.
    auto* nearBox = AddBox(world, Vec3(0.f, 0.f, -2.f), Vec3(2.f), Vec4(0.f, 1.f, 0.f, 0.5f), "near");
    auto* farBox = AddBox(world, Vec3(0.f, 0.f, 2.f), Vec3(2.f), Vec4(1.f, 0.f, 0.f, 0.5f), "far");
    nearBox->material.transparent = farBox->material.transparent = true;
    render::Image image = Draw(world);
    // Far red over black, then near green over that: 0.25 red, 0.5 green.
    EXPECT_TRUE(Near(image.At(width / 2, height / 2), Vec3(0.25f, 0.5f, 0.f), 0.04f))
        << Channels(image.At(width / 2, height / 2)).r << " " << Channels(image.At(width / 2, height / 2)).g;

    // An opaque material whose alpha the game fades (the blink) blends too, and vanishes at 0.
    nearBox->material.transparent = farBox->material.transparent = false;
    farBox->material.color = Vec4(1.f, 0.f, 0.f, 1.f);
    nearBox->material.color = Vec4(0.f, 1.f, 0.f, 0.f);
    image = Draw(world);
    EXPECT_TRUE(Near(image.At(width / 2, height / 2), Vec3(1.f, 0.f, 0.f), 0.04f));
    EXPECT_EQ(renderer->lastFrame().drawCalls, 1);
}

TEST_P(SceneRender, BackFacesAreCulled) {
    // A plane faces +y: seen from above it is drawn, from below it is not.
    for (float cameraY : {5.f, -5.f}) {
        engine::World world;
        auto* camera =
            AddCamera(world, Vec3(0.f, cameraY, 0.f), Vec3(cameraY > 0.f ? 90.f : -90.f, 0.f, 0.f));
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = Vec4(0.f, 0.f, 0.f, 1.f);
        AddSun(world);
        AddGround(world, 50.f, 0.f, kRed);
        render::Image image = Draw(world);
        EXPECT_EQ(Reddish(image.At(width / 2, height / 2)), cameraY > 0.f) << "camera at y " << cameraY;
    }
}

TEST_P(SceneRender, FogFadesFarPartsToTheFogColour) {
    engine::World world;
    auto* camera = AddCamera(world, Vec3(0.f));
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->fog = true;
    camera->fogColor = Vec4(0.5f, 0.5f, 0.5f, 1.f);
    camera->fogStart = 20.f;
    camera->fogEnd = 60.f;
    AddSun(world);
    AddBox(world, Vec3(-1.5f, 0.f, 8.f), Vec3(1.f), kRed, "near");
    AddBox(world, Vec3(30.f, 0.f, 100.f), Vec3(20.f), kRed, "far");
    render::Image image = Draw(world);
    EXPECT_TRUE(Reddish(image.At(width / 2 - 20, height / 2)));
    EXPECT_TRUE(Near(image.At(width / 2 + 30, height / 2), Vec3(0.5f), 0.02f));
}

TEST_P(SceneRender, BlobShadowDarkensTheGroundUnderItsCaster) {
    engine::World world;
    // Looking straight down on a small box standing on the ground.
    auto* camera = AddCamera(world, Vec3(0.f, 10.f, 0.f), Vec3(90.f, 0.f, 0.f));
    camera->fieldOfView = 40.f;
    AddSun(world);
    AddGround(world, 100.f, 0.f, Vec4(0.8f, 0.8f, 0.8f, 1.f));
    auto* box = AddBox(world, Vec3(0.f, 0.5f, 0.f), Vec3(1.f), kRed);
    render::Image before = Draw(world);
    box->castBlobShadow = true;
    box->blobShadowScale = 2.f;
    render::Image after = Draw(world);
    // Just outside the box's edge, the ground gets darker; far away it does not change.
    int edge = width / 2 + 11;
    EXPECT_LT(after.At(edge, height / 2).g + 25, before.At(edge, height / 2).g);
    EXPECT_EQ(after.At(4, 4).g, before.At(4, 4).g);
    EXPECT_TRUE(Reddish(after.At(width / 2, height / 2)));
}

TEST_P(SceneRender, ChangedMeshIsUploadedAgain) {
    engine::World world;
    AddCamera(world, Vec3(0.f, 0.f, -5.f));
    auto* sun = AddSun(world);
    sun->intensity = 0.f;
    sun->ambientSkyColor = sun->ambientGroundColor = Vec3(1.f);
    auto* box = AddBox(world, Vec3(0.f), Vec3(2.f), Vec4(1.f));
    box->mesh->SetColor(kRed);
    render::Image first = Draw(world);
    EXPECT_EQ(renderer->lastFrame().meshUploads, 1);
    EXPECT_TRUE(Reddish(first.At(width / 2, height / 2)));
    Draw(world);
    EXPECT_EQ(renderer->lastFrame().meshUploads, 0);
    box->mesh->SetColor(kBlue);
    render::Image second = Draw(world);
    EXPECT_EQ(renderer->lastFrame().meshUploads, 1);
    EXPECT_TRUE(Near(second.At(width / 2, height / 2), Vec3(kBlue), 0.04f));
}

TEST_P(SceneRender, CountsDrawCallsAndTrianglesOfWhatIsInView) {
    engine::World world;
    AddCamera(world, Vec3(0.f, 0.f, -10.f));
    AddSun(world);
    Draw(world);
    // The sky is one triangle.
    EXPECT_EQ(renderer->lastFrame().drawCalls, 1);
    EXPECT_EQ(renderer->lastFrame().triangles, 1);
    AddBox(world, Vec3(0.f), Vec3(1.f), kRed);
    AddBox(world, Vec3(1.f, 0.f, 0.f), Vec3(1.f), kRed)->castBlobShadow = true;
    AddBox(world, Vec3(0.f, 0.f, -20.f), Vec3(1.f), kRed);  // behind the camera
    Draw(world);
    const render::FrameStats& s = renderer->lastFrame();
    EXPECT_EQ(s.drawCalls, 1 + 2 + 1);
    EXPECT_EQ(s.triangles, 1 + 2 * 12 + 2);
    EXPECT_EQ(s.culled, 1);
    EXPECT_EQ(s.cameras, 1);
}

TEST_P(SceneRender, BrokenMeshIsSkippedWithALogLine) {
    engine::World world;
    AddCamera(world, Vec3(0.f, 0.f, -5.f));
    auto* box = AddBox(world, Vec3(0.f), Vec3(2.f), kRed);
    box->mesh->AddTriangle(0, 1, 999);
    engine::LogCapture log;
    render::Image image = Draw(world);
    EXPECT_TRUE(log.Contains("past its 24 vertices")) << (log.Lines().empty() ? "" : log.Lines()[0].text);
    EXPECT_FALSE(Reddish(image.At(width / 2, height / 2)));
    EXPECT_EQ(renderer->lastFrame().drawCalls, 1);
}

TEST_P(SceneRender, CamerasDrawInDepthOrderAndCullingMasksPickLayers) {
    engine::World world;
    auto* back = AddCamera(world, Vec3(0.f, 0.f, -5.f));
    back->cullingMask = ~(1 << 16);
    auto* front = AddCamera(world, Vec3(0.f, 0.f, -5.f));
    front->depth = 1.f;
    front->clearFlags = engine::CameraClearFlags::DepthOnly;
    front->cullingMask = 1 << 16;
    AddSun(world);
    // A big red wall behind a small blue box on layer 16: the second camera clears depth, so the
    // blue box shows even though the wall is in front of it for the first camera.
    AddBox(world, Vec3(0.f, 0.f, -2.f), Vec3(20.f, 20.f, 0.5f), kRed, "wall");
    AddBox(world, Vec3(0.f, 0.f, 2.f), Vec3(1.f), kBlue, "hero")->node()->SetLayer(16);
    render::Image image = Draw(world);
    render::Rgba centre = image.At(width / 2, height / 2);
    EXPECT_GT(centre.b, centre.r * 2);
    EXPECT_TRUE(Reddish(image.At(8, 8)));
}

TEST_P(SceneRender, UnlitMaterialsShowTheirColourWhateverTheLight) {
    engine::World world;
    auto* camera = AddCamera(world, Vec3(0.f, 0.f, -5.f));
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->fog = true;
    camera->fogStart = 0.f;
    camera->fogEnd = 1.f;
    auto* sun = AddSun(world);
    sun->intensity = 0.f;
    sun->ambientSkyColor = sun->ambientGroundColor = Vec3(0.1f);
    auto* box = AddBox(world, Vec3(0.f), Vec3(2.f), Vec4(0.2f, 0.6f, 0.9f, 1.f));
    box->material.unlit = true;
    render::Image image = Draw(world);
    EXPECT_TRUE(Near(image.At(width / 2, height / 2), Vec3(0.2f, 0.6f, 0.9f), 0.02f));
}

TEST_P(SceneRender, SortingOrderDrawsHigherOrdersLater) {
    // Two see-through boxes; the far one has the higher order, so it is drawn over the near one.
    engine::World world;
    auto* camera = AddCamera(world, Vec3(0.f, 0.f, -10.f));
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Vec4(0.f, 0.f, 0.f, 1.f);
    auto* sun = AddSun(world);
    sun->intensity = 0.f;
    sun->ambientSkyColor = sun->ambientGroundColor = Vec3(1.f);
    AddBox(world, Vec3(0.f, 0.f, -2.f), Vec3(2.f), Vec4(0.f, 1.f, 0.f, 0.5f), "near");
    AddBox(world, Vec3(0.f, 0.f, 2.f), Vec3(2.f), Vec4(1.f, 0.f, 0.f, 0.5f), "far")->sortingOrder = 1;
    render::Image image = Draw(world);
    EXPECT_TRUE(Near(image.At(width / 2, height / 2), Vec3(0.5f, 0.25f, 0.f), 0.04f));
}

INSTANTIATE_TEST_SUITE_P(Contexts, SceneRender, ::testing::Values(render::GlApi::Desktop, render::GlApi::Es),
                         ApiName);
