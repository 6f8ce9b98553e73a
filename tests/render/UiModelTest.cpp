// Mesh renderers inside the UI drawn for real, offscreen: where their UI position puts them, in
// their colour, only when a UI camera draws their layer, depth tested among themselves, lit by the
// scene's sun on the faces that look at the player, over their own camera's widgets and under a
// higher camera's. Set MR_UI_PICTURES to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "ProcessReset.h"
#include "TestScene.h"
#include "engine/Light.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "render/UiRenderer.h"

using namespace rtest;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

constexpr int kModelLayer = 15;
constexpr int kDialogLayer = 16;
constexpr Vec4 kOrange{0.9f, 0.5f, 0.1f, 1.f};

// A 320 × 180 screen (a quarter of the design size) with a UI root and one UI camera.
class UiModelDraw : public RenderFixture {
  protected:
    void SetUp() override {
        width = 320;
        height = 180;
        RenderFixture::SetUp();
        testprocess::ResetUi(width, height);
        root = world.CreateNode("UIRoot");
        root->AddComponent<engine::UIRoot>();
        camera = world.CreateNode("Camera", root)->AddComponent<engine::UICamera>();
        engine::SpriteShape square;
        engine::ShapeLayer layer;
        layer.kind = engine::ShapeKind::RoundRect;
        layer.fill = Vec4(1.f);
        layer.tinted = true;
        square.layers.push_back(layer);
        engine::SpriteLibrary::Instance().Register("test_model_square", square);
    }
    void TearDown() override {
        testprocess::ResetUi();
        RenderFixture::TearDown();
    }

    // A cube of `size` design units at a design point, on `layer`, below `parent` (the UI root
    // when null).
    engine::MeshRenderer* Box(Vec2 at, float size, Vec4 color, int layer = kModelLayer,
                              engine::Node* parent = nullptr, float z = 0.f) {
        auto mesh = std::make_shared<engine::Mesh>("ui box");
        mesh->AddBox(engine::Mat4(1.f), Vec3(1.f), Vec4(1.f));
        engine::Node* n = world.CreateNode("box", parent ? parent : root);
        n->SetLocalPosition(Vec3(at, z));
        n->SetLocalScale(Vec3(size));
        n->SetLayer(layer);
        return n->AddComponent<engine::MeshRenderer>(mesh, color);
    }
    engine::UISprite* Sprite(Vec2 at, Vec2 size, Vec4 color, int layer) {
        engine::Node* n = world.CreateNode("sprite", root);
        n->SetLocalPosition(Vec3(at, 0.f));
        n->SetLayer(layer);
        auto* s = n->AddComponent<engine::UISprite>("test_model_square");
        s->size = size;
        s->color = color;
        return s;
    }
    render::Image Frame(const std::string& picture) {
        world.Step(1.f / 30.f);
        render::Image image = Draw(world);
        if (const char* dir = std::getenv("MR_UI_PICTURES")) {
            std::filesystem::create_directories(dir);
            image.WritePng((std::filesystem::path(dir) / ("model_" + picture + ".png")).string());
        }
        return image;
    }
    // The pixel at a design point of the canvas.
    render::Rgba At(const render::Image& image, Vec2 design) const {
        Vec2 s = engine::UIRoot::DesignToScreen(design);
        return image.At(static_cast<int>(s.x), height - 1 - static_cast<int>(s.y));
    }
    // Pixels near a colour in the whole picture.
    int Count(const render::Image& image, Vec3 color) const {
        int n = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (Near(image.At(x, y), color, 0.03f)) ++n;
        return n;
    }

    engine::World world;
    engine::Node* root = nullptr;
    engine::UICamera* camera = nullptr;
};

TEST_P(UiModelDraw, BoxAppearsAtItsUiPositionInItsColour) {
    struct Case {
        const char* name;
        Vec2 at;
        float size;
    };
    const Case cases[] = {
        {"right low", Vec2(200.f, -100.f), 120.f},
        {"left high", Vec2(-400.f, 200.f), 80.f},
        {"centre", Vec2(0.f), 200.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::MeshRenderer* box = Box(c.at, c.size, kOrange);
        render::Image image = Frame(c.name);
        const Vec3 orange(kOrange);
        EXPECT_TRUE(Near(At(image, c.at), orange, 0.03f));
        const float inside = c.size * 0.4f, outside = c.size * 0.6f;
        for (Vec2 d : {Vec2(inside, 0.f), Vec2(-inside, 0.f), Vec2(0.f, inside), Vec2(0.f, -inside)})
            EXPECT_TRUE(Near(At(image, c.at + d), orange, 0.03f)) << d.x << ", " << d.y;
        for (Vec2 d : {Vec2(outside, 0.f), Vec2(-outside, 0.f), Vec2(0.f, outside), Vec2(0.f, -outside)})
            EXPECT_TRUE(Near(At(image, c.at + d), Vec3(0.f), 0.02f)) << d.x << ", " << d.y;
        // The face covers the cube's square at a quarter of the design size.
        const float side = c.size * 0.25f;
        EXPECT_NEAR(Count(image, orange), side * side, side * 4.f);
        EXPECT_EQ(renderer->ui()->lastStats().models, 1);
        world.DestroyImmediate(box->node());
    }
}

TEST_P(UiModelDraw, OnlyRenderersInTheUiOnADrawnLayerAreDrawn) {
    struct Case {
        const char* name;
        bool underRoot;
        int layer;
        bool active;
        bool enabled;
        bool drawn;
    };
    const Case cases[] = {
        {"in the UI on a drawn layer", true, kModelLayer, true, true, true},
        {"on a layer no UI camera draws", true, kDialogLayer, true, true, false},
        {"outside every UI root", false, kModelLayer, true, true, false},
        {"inactive node", true, kModelLayer, false, true, false},
        {"disabled renderer", true, kModelLayer, true, false, false},
    };
    camera->cullingMask = (1 << 0) | (1 << kModelLayer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* outside = c.underRoot ? nullptr : world.CreateNode("scene");
        engine::MeshRenderer* box = Box(Vec2(0.f), 200.f, kOrange, c.layer, outside);
        box->node()->SetActive(c.active);
        box->SetEnabled(c.enabled);
        render::Image image = Frame(c.name);
        EXPECT_EQ(Near(At(image, Vec2(0.f)), Vec3(kOrange), 0.03f), c.drawn);
        EXPECT_EQ(renderer->ui()->lastStats().models, c.drawn ? 1 : 0);
        world.DestroyImmediate(outside ? outside : box->node());
    }
}

TEST_P(UiModelDraw, NearerModelsHideFartherOnesWhateverTheOrder) {
    // The red one, created first, sits 100 units nearer the player than the green one over it.
    Box(Vec2(0.f), 160.f, kRed, kModelLayer, nullptr, -300.f);
    Box(Vec2(80.f, 0.f), 240.f, kGreen, kModelLayer, nullptr, 0.f);
    render::Image image = Frame("depth");
    EXPECT_TRUE(Near(At(image, Vec2(40.f, 0.f)), Vec3(kRed), 0.03f));
    EXPECT_TRUE(Near(At(image, Vec2(150.f, 0.f)), Vec3(kGreen), 0.03f));
}

TEST_P(UiModelDraw, TheSunLightsTheFacesThatLookAtThePlayer) {
    engine::Node* sun = world.CreateNode("Sun");
    auto* light = sun->AddComponent<engine::Light>();
    light->color = Vec3(1.f);
    light->intensity = 0.5f;
    light->ambientSkyColor = light->ambientGroundColor = Vec3(0.4f);
    Box(Vec2(0.f), 200.f, Vec4(1.f));
    // Shining into the screen the facing side takes sun and ambient; shining out of it, only the
    // ambient (the back, which would take the sun, is culled).
    const struct {
        Vec3 euler;
        float expected;
    } cases[] = {{Vec3(0.f), 0.9f}, {Vec3(0.f, 180.f, 0.f), 0.4f}};
    for (const auto& c : cases) {
        sun->SetEulerAngles(c.euler);
        render::Image image = Frame(c.expected > 0.5f ? "lit" : "unlit");
        EXPECT_TRUE(Near(At(image, Vec2(0.f)), Vec3(c.expected), 0.03f))
            << "sun " << c.euler.y << ": " << int(At(image, Vec2(0.f)).r);
    }
}

TEST_P(UiModelDraw, ModelsDrawOverTheirCamerasWidgetsAndUnderAHigherCameras) {
    camera->cullingMask = (1 << 0) | (1 << kModelLayer);
    auto* dialogCamera = world.CreateNode("Dialog camera", root)->AddComponent<engine::UICamera>();
    dialogCamera->depth = 1.f;
    dialogCamera->cullingMask = 1 << kDialogLayer;
    // A backdrop on the model's own camera, drawn before the model.
    Sprite(Vec2(0.f), Vec2(600.f, 400.f), Vec4(kBlue), kModelLayer);
    Box(Vec2(0.f), 200.f, kOrange);
    engine::UISprite* dialog = Sprite(Vec2(100.f, 0.f), Vec2(100.f, 100.f), Vec4(kGreen), kDialogLayer);
    render::Image image = Frame("covered");
    EXPECT_TRUE(Near(At(image, Vec2(-60.f, 0.f)), Vec3(kOrange), 0.03f));
    EXPECT_TRUE(Near(At(image, Vec2(70.f, 0.f)), Vec3(kGreen), 0.03f));
    EXPECT_TRUE(Near(At(image, Vec2(250.f, 0.f)), Vec3(kBlue), 0.03f));

    dialog->node()->SetActive(false);
    image = Frame("uncovered");
    EXPECT_TRUE(Near(At(image, Vec2(70.f, 0.f)), Vec3(kOrange), 0.03f));
    // One draw call and twelve triangles for the box on top of the quads, in the frame's figures
    // too (nothing else draws here).
    const render::UiStats& ui = renderer->ui()->lastStats();
    const render::UiBatch& batch = renderer->ui()->batch();
    EXPECT_EQ(ui.drawCalls, static_cast<int>(batch.runs().size()) + 1);
    EXPECT_EQ(ui.triangles, batch.quadCount() * 2 + 12);
    EXPECT_EQ(renderer->lastFrame().drawCalls, ui.drawCalls);
    EXPECT_EQ(renderer->lastFrame().triangles, ui.triangles);
}

INSTANTIATE_TEST_SUITE_P(Contexts, UiModelDraw, ::testing::Values(render::GlApi::Desktop, render::GlApi::Es),
                         ApiName);

}  // namespace
