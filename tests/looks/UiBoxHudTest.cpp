// The race boxes drawn by the UI pass on the real race scene: every checked button is drawn
// exactly over its hit area, on a 16:9 and on a 4:3 screen, so what the player sees is what a
// touch reaches. The pictures of the HUD are kept (set MR_LOOKS_DIR to look at them).
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "LookScene.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "hud/HudRace.h"
#include "render/Renderer.h"
#include "render/UiRenderer.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using game::UISceneModuleType;

constexpr Vec3 kMarker{1.f, 0.f, 1.f};

// Puts a plain, untinted square of the marker colour under a sprite name for the life of the
// object, and the shape there was back afterwards.
class MarkerSprite {
  public:
    explicit MarkerSprite(std::string name) : name_(std::move(name)) {
        engine::SpriteLibrary& library = engine::SpriteLibrary::Instance();
        if (const engine::SpriteShape* old = library.Find(name_)) saved_ = *old;
        engine::ShapeLayer layer;
        layer.fill = Vec4(kMarker, 1.f);
        layer.tinted = false;
        engine::SpriteShape shape;
        shape.layers.push_back(layer);
        library.Register(name_, shape);
    }
    ~MarkerSprite() {
        if (saved_) engine::SpriteLibrary::Instance().Register(name_, *saved_);
    }
    MarkerSprite(const MarkerSprite&) = delete;
    MarkerSprite& operator=(const MarkerSprite&) = delete;

  private:
    std::string name_;
    std::optional<engine::SpriteShape> saved_;
};

// The hit area of a collider on the screen, in pixels from the bottom-left.
engine::UIRect HitRect(const engine::UIBoxCollider& box) {
    Vec2 half = box.EffectiveSize() * 0.5f;
    const engine::Node* n = box.node();
    std::array<Vec2, 4> corners = {box.center - half, box.center + Vec2(-half.x, half.y), box.center + half,
                                   box.center + Vec2(half.x, -half.y)};
    for (Vec2& c : corners) c = engine::UIRoot::WorldToScreen(engine::UIRoot::LocalToWorld(n, c));
    return engine::UIRect::Around(corners);
}

bool IsMarker(const render::Image& image, Vec2 screen) {
    int x = static_cast<int>(screen.x), y = image.height - 1 - static_cast<int>(screen.y);
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return false;
    return glm::length(looktest::Color(image, x, y) - kMarker) < 0.12f;
}

struct ButtonCase {
    UISceneModuleType box;
    const char* button;
};

struct ScreenSize {
    int width;
    int height;
};

class UiBoxHud : public ::testing::TestWithParam<ScreenSize> {};

// Each button's sprite covers its hit area to the pixel and stops at its edge; a touch at its
// middle reaches it.
TEST_P(UiBoxHud, ButtonsAreDrawnOverTheirHitAreas) {
    const ScreenSize size = GetParam();
    looktest::OffscreenView view(size.width, size.height);
    ASSERT_TRUE(view.Ready()) << view.why();
    const ButtonCase cases[] = {
        {UISceneModuleType::GamePlayerUI, "PauseBtn"}, {UISceneModuleType::GamePlayerUI, "LeftBtn"},
        {UISceneModuleType::GamePlayerUI, "RightBtn"}, {UISceneModuleType::GamePlayerUI, "PropBtn"},
        {UISceneModuleType::GamePause, "ContinueBtn"}, {UISceneModuleType::GamePause, "PauseMainMenuBtn"},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.button);
        hudtest::HudRace race(1);
        engine::Screen::SetSize(size.width, size.height);
        if (c.box != UISceneModuleType::GamePlayerUI) race.boxes->ShowModule(c.box);
        // The canvas takes the new screen, anchored widgets follow, box tweens finish.
        race.Seconds(1.f);
        engine::UIButton* button = race.Find(c.button);
        ASSERT_NE(button, nullptr);
        auto* sprite = button->GetComponent<engine::UISprite>();
        ASSERT_NE(sprite, nullptr);
        MarkerSprite marker(sprite->spriteName);
        render::Image image = view.Draw(race.world());
        image.WritePng(
            looktest::PicturePath(std::string("ui_button_") + c.button + "_" + std::to_string(size.width)));
        const engine::UIRect hit = HitRect(*button->GetComponent<engine::UIBoxCollider>());
        ASSERT_FALSE(hit.Empty());
        EXPECT_EQ(engine::UIEventSystem::Instance().Raycast(race.world(), hit.Center()).collider,
                  button->GetComponent<engine::UIBoxCollider>());
        // Just inside each corner (text buttons carry their caption in the middle).
        for (Vec2 in : {hit.min + Vec2(2.5f), hit.max - Vec2(2.5f), Vec2(hit.min.x + 2.5f, hit.max.y - 2.5f),
                        Vec2(hit.max.x - 2.5f, hit.min.y + 2.5f)})
            EXPECT_TRUE(IsMarker(image, in)) << "inside at " << in.x << ", " << in.y;
        for (Vec2 out : {hit.min - Vec2(2.5f), hit.max + Vec2(2.5f), Vec2(hit.min.x - 2.5f, hit.Center().y),
                         Vec2(hit.Center().x, hit.max.y + 2.5f)})
            EXPECT_FALSE(IsMarker(image, out)) << "outside at " << out.x << ", " << out.y;
    }
    engine::Screen::SetSize(1280, 720);
}

// The whole HUD of a race is a few dozen draw calls at most (a new one where the shader variant
// changes) and a small share of the triangle budget.
TEST_P(UiBoxHud, HudFrameIsFewDrawCallsAndTriangles) {
    const ScreenSize size = GetParam();
    looktest::OffscreenView view(size.width, size.height);
    ASSERT_TRUE(view.Ready()) << view.why();
    hudtest::HudRace race(1);
    engine::Screen::SetSize(size.width, size.height);
    race.Go();
    race.Seconds(2.f);
    render::Image image = view.Draw(race.world());
    image.WritePng(looktest::PicturePath("ui_hud_" + std::to_string(size.width)));
    const render::UiStats& ui = view.renderer().ui()->lastStats();
    std::printf("HUD at %d x %d: %d widgets, %d quads (%d glyphs), %d draw calls, %d triangles\n", size.width,
                size.height, ui.widgets, ui.quads, ui.glyphs, ui.drawCalls, ui.triangles);
    EXPECT_GT(ui.widgets, 30);
    EXPECT_GT(ui.glyphs, 20);
    EXPECT_LE(ui.drawCalls, 32);
    EXPECT_LT(ui.triangles, 4000);
    engine::Screen::SetSize(1280, 720);
}

std::string SizeName(const ::testing::TestParamInfo<ScreenSize>& param) {
    return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, UiBoxHud, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{800, 600}),
                         SizeName);

}  // namespace
