// The UI pass drawn for real, offscreen: sprites as vector shapes where their widgets are, in
// their colours with tint and alpha; labels from the glyph atlas with outlines; clipped fills;
// scroll views clipped to their viewport; batching into few draw calls. Set MR_UI_PICTURES to a
// folder to keep the pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ProcessReset.h"
#include "TestScene.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIClippedSprite.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITextInput.h"
#include "render/UiRenderer.h"

using namespace rtest;
using engine::ShapeKind;
using engine::ShapeLayer;
using engine::SpriteShape;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

// Fields not set here keep ShapeLayer's defaults, so a test states just what it is about and edits
// the returned copy.
ShapeLayer Layer(ShapeKind kind, Vec4 fill) {
    ShapeLayer l;
    l.kind = kind;
    l.fill = fill;
    return l;
}

// Wraps a single layer as a whole sprite, the form that SpriteLibrary registers.
SpriteShape One(ShapeLayer layer) {
    SpriteShape s;
    s.layers.push_back(std::move(layer));
    return s;
}

// A UI canvas on a screen of the fixture's size, drawn by the real renderer.
class UiDraw : public RenderFixture {
  protected:
    // The size is copied before the base SetUp runs, because a derived fixture picks it in its
    // constructor. The UI screen gets the same size, so one screen unit is one picture pixel,
    // which At and Count depend on.
    void SetUp() override {
        width = screenWidth;
        height = screenHeight;
        RenderFixture::SetUp();
        testprocess::ResetUi(width, height);
        root = world.CreateNode("UIRoot");
        root->AddComponent<engine::UIRoot>();
        world.CreateNode("Camera", root)->AddComponent<engine::UICamera>();
        auto& library = engine::SpriteLibrary::Instance();
        // A plain white square shared by the tests, so the colour seen in the picture comes from
        // the widget's state and not from the shape.
        library.Register("test_square", One(Layer(ShapeKind::RoundRect, Vec4(1.f))));
    }
    // Undoes SetUp in reverse: the process-wide UI state first, then what the base fixture set up.
    void TearDown() override {
        testprocess::ResetUi();
        RenderFixture::TearDown();
    }

    // The position is local to the parent, and a null parent means the UI root. Under the root it
    // is therefore a design point with the origin in the middle of the canvas.
    engine::Node* Child(const std::string& name, Vec2 pos, engine::Node* parent = nullptr) {
        engine::Node* n = world.CreateNode(name, parent ? parent : root);
        n->SetLocalPosition(Vec3(pos, 0.f));
        return n;
    }
    // W can be a class derived from the plain sprite, such as UIClippedSprite, as long as it is
    // built from a sprite name. The node is named after the sprite, and size is in design units.
    template <class W = engine::UISprite>
    W* Sprite(const std::string& sprite, Vec2 pos, Vec2 size, engine::Node* parent = nullptr, int depth = 0) {
        auto* w = Child(sprite, pos, parent)->AddComponent<W>(sprite);
        w->size = size;
        w->depth = depth;
        return w;
    }
    // The label hangs directly below the root. Its rectangle is not given here: tests that need it
    // read ScreenCorners after a step.
    engine::UILabel* Label(const std::string& text, Vec2 pos, float fontSize) {
        auto* l = Child("label", pos)->AddComponent<engine::UILabel>();
        l->fontSize = fontSize;
        l->SetText(text);
        return l;
    }
    // One frame stepped (anchors, labels and the canvas settle) and drawn.
    render::Image Frame(const std::string& picture = "") {
        // The step has to come before the draw, since Draw doesn't step the world and changes made
        // by the test would not be laid out yet.
        world.Step(1.f / 30.f);
        render::Image image = Draw(world);
        // A picture is written when the variable is set and the test gave a name. The name carries
        // no context, so the Desktop and Es runs write to the same path.
        const char* dir = std::getenv("MR_UI_PICTURES");
        if (dir && !picture.empty()) {
            std::filesystem::create_directories(dir);
            image.WritePng((std::filesystem::path(dir) / (picture + ".png")).string());
        }
        return image;
    }
    // Figures of the latest draw, so read them after Frame or Draw; a further frame changes what
    // they describe.
    const render::UiStats& Ui() const { return renderer->ui()->lastStats(); }
    // The pixel at a point of a widget's unit box (x and y from -0.5 to 0.5).
    render::Rgba AtUnit(const render::Image& image, const engine::UIWidget& w, Vec2 unit) const {
        // Adds the scaled unit point to the node's local position, so it holds for unturned,
        // unscaled widgets directly below the root. For a 400 unit widget at the origin, (0.45, 0)
        // is design point (180, 0), 45 pixels right of the middle on the 320 x 180 screen.
        return At(image, Vec2(w.node()->localPosition()) + unit * w.size);
    }
    // Pixels of the picture inside (or outside) a screen rectangle that are near a colour.
    int Count(const render::Image& image, const engine::UIRect& r, bool inside, Vec3 color,
              float tolerance) const {
        int n = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Tests the pixel's centre. Picture rows run down while screen y runs up, hence
                // the flip: row 0 of a 180 pixel picture has its centre at y = 179.5.
                Vec2 p(x + 0.5f, height - 1 - y + 0.5f);
                // Comparing with inside lets one loop serve both questions: with false it counts
                // the matching pixels outside the rectangle.
                if (r.Contains(p) == inside && Near(image.At(x, y), color, tolerance)) ++n;
            }
        return n;
    }
    // Counts pixels of whatever colour that differ from the black background by more than 0.02 in
    // some channel, with the same pixel centres and flip as Count.
    int Lit(const render::Image& image, const engine::UIRect& r, bool inside) const {
        int n = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                Vec2 p(x + 0.5f, height - 1 - y + 0.5f);
                if (r.Contains(p) == inside && !Near(image.At(x, y), Vec3(0.f), 0.02f)) ++n;
            }
        return n;
    }
    // The pixel at a design point of the canvas.
    render::Rgba At(const render::Image& image, Vec2 design) const {
        // DesignToScreen gives pixels with y up from the bottom, so the row is flipped: screen y =
        // 0 is the picture's last row, height - 1.
        Vec2 s = engine::UIRoot::DesignToScreen(design);
        return image.At(static_cast<int>(s.x), height - 1 - static_cast<int>(s.y));
    }

    // A quarter of the 1280 x 720 design size, so four design units make one pixel. Expected pixel
    // sizes in the tests below rest on this ratio.
    int screenWidth = 320;
    int screenHeight = 180;
    engine::World world;
    engine::Node* root = nullptr;
};

// The same at the design size, for pictures to look at.
class UiShowcase : public UiDraw {
  protected:
    // Set in the constructor because GoogleTest calls SetUp after it, and SetUp copies these
    // values into the fixture's size.
    UiShowcase() {
        screenWidth = 1280;
        screenHeight = 720;
    }
};

// The sprite covers the rectangle its widget's corners give on screen, in the layer's colour
// times the tint (for tinted layers) and times every alpha above it.
struct ColourCase {
    const char* name;
    // The widget's own colour. Its rgb acts on tinted layers, while its alpha fades untinted ones
    // too.
    Vec4 color;
    float alpha;
    // Alpha of the panel above the sprite, multiplied with the widget's alpha and the alpha of its
    // colour.
    float panelAlpha;
    bool tinted;
    // Degrees about z. The cases use 0 and 90, for which the bounding rectangle of the corners is
    // exactly the sprite's own area.
    float turn;
    // The colour after blending over black, so each alpha simply scales it.
    Vec3 expected;
};

TEST_P(UiDraw, SpriteIsDrawnOverItsWidgetInItsTintAndAlpha) {
    ShapeLayer layer = Layer(ShapeKind::RoundRect, Vec4(0.8f, 0.6f, 0.4f, 1.f));
    layer.tinted = true;
    ShapeLayer untinted = layer;
    untinted.tinted = false;
    engine::SpriteLibrary::Instance().Register("test_tinted", One(layer));
    engine::SpriteLibrary::Instance().Register("test_untinted", One(untinted));
    // For the case with panel and colour alpha, red is 0.8 x 0.5 x 0.5 = 0.2. The untinted one
    // ignores the tint's rgb but keeps its alpha of 0.5, which gives 0.8 x 0.5 = 0.4.
    const ColourCase cases[] = {
        {"plain", Vec4(1.f), 1.f, 1.f, true, 0.f, Vec3(0.8f, 0.6f, 0.4f)},
        {"tinted", Vec4(0.5f, 1.f, 0.25f, 1.f), 1.f, 1.f, true, 0.f, Vec3(0.4f, 0.6f, 0.1f)},
        {"faded", Vec4(1.f), 0.5f, 1.f, true, 0.f, Vec3(0.4f, 0.3f, 0.2f)},
        {"panel and colour alpha", Vec4(1.f, 1.f, 1.f, 0.5f), 1.f, 0.5f, true, 0.f, Vec3(0.2f, 0.15f, 0.1f)},
        {"untinted layer", Vec4(0.5f, 1.f, 0.25f, 0.5f), 1.f, 1.f, false, 0.f, Vec3(0.4f, 0.3f, 0.2f)},
        {"turned", Vec4(1.f), 1.f, 1.f, true, 90.f, Vec3(0.8f, 0.6f, 0.4f)},
    };
    // The group sits at the origin, so positions of its children are still canvas positions. It
    // and its panel outlive the loop; just the sprite is replaced for each case.
    engine::Node* group = Child("group", Vec2(0.f));
    auto* panel = group->AddComponent<engine::UIPanel>();
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.name);
        panel->alpha = c.panelAlpha;
        auto* sprite = Sprite(c.tinted ? "test_tinted" : "test_untinted", Vec2(200.f, -100.f),
                              Vec2(240.f, 160.f), group);
        sprite->color = c.color;
        sprite->alpha = c.alpha;
        sprite->node()->SetLocalEulerAngles(Vec3(0.f, 0.f, c.turn));
        render::Image image = Frame(std::string("sprite_") + c.name);
        // Taken after the frame, in screen pixels with y up. Unturned, the sprite spans x from 180
        // to 240 and y from 45 to 85.
        engine::UIRect r = engine::UIRect::Around(sprite->ScreenCorners());
        // 60 x 40 pixels at the quarter scale of a 320 x 180 screen (40 x 60 turned).
        EXPECT_NEAR(r.Size().x, c.turn == 0.f ? 60.f : 40.f, 0.5f);
        // Takes screen pixels, not design points, so it flips the row but does no scaling as At
        // would.
        auto pixel = [&](float x, float y) {
            return image.At(static_cast<int>(x), height - 1 - static_cast<int>(y));
        };
        // The offsets differ because the upper edge is exclusive. With x from 180 to 240, pixel
        // 182 skips 180 and 181, and pixel 237 skips 238 and 239, so two edge pixels are left out
        // on both sides for antialiasing.
        for (Vec2 inside :
             {r.min + Vec2(2.f), r.max - Vec2(3.f), Vec2(r.min.x + 2.f, r.max.y - 3.f), r.Center()})
            EXPECT_TRUE(Near(pixel(inside.x, inside.y), c.expected, 0.03f))
                << inside.x << ", " << inside.y << " "
                << testing::PrintToString(Channels(pixel(inside.x, inside.y)));
        for (Vec2 outside : {r.min - Vec2(2.f), r.max + Vec2(2.f), Vec2(r.min.x - 2.f, r.Center().y),
                             Vec2(r.Center().x, r.max.y + 2.f)})
            EXPECT_TRUE(Near(pixel(outside.x, outside.y), Vec3(0.f), 0.02f))
                << outside.x << ", " << outside.y;
        // Without this the sprite would still be on the canvas, under the one of the next case.
        world.DestroyImmediate(sprite->node());
    }
}

// Each shape kind covers its outline and leaves the rest of the widget empty.
struct ShapeCase {
    const char* name;
    ShapeLayer layer;
    // Points of the widget's unit box, -0.5 to 0.5 with y up, that must come out white.
    std::vector<Vec2> inside;
    // Points in the same box that must stay black, chosen near the outline or in a hole where a
    // wrong shape would show.
    std::vector<Vec2> outside;
};

// The edit is a plain function pointer, so the lambdas passed in can't capture anything. The layer
// starts opaque white, which is what the inside points expect.
ShapeLayer With(ShapeKind kind, void (*edit)(ShapeLayer&)) {
    ShapeLayer l = Layer(kind, Vec4(1.f));
    edit(l);
    return l;
}

TEST_P(UiDraw, ShapesCoverTheirOutlines) {
    // The points follow from the outlines. A corner radius of 0.25 is centred on (0.25, 0.25), and
    // (0.47, 0.47) is 0.31 away from there, so it is cut off. For the ellipse, (0.4, 0.2) gives
    // 0.8² + 0.8² = 1.28, more than 1 and so outside.
    const ShapeCase cases[] = {
        {"rounded rectangle",
         With(ShapeKind::RoundRect, [](ShapeLayer& l) { l.radius = 0.25f; }),
         {Vec2(0.f), Vec2(0.45f, 0.f), Vec2(0.f, -0.45f)},
         {Vec2(0.47f, 0.47f), Vec2(-0.47f, -0.47f)}},
        {"wide ellipse",
         With(ShapeKind::Ellipse, [](ShapeLayer& l) { l.halfSize = Vec2(0.5f, 0.25f); }),
         {Vec2(0.45f, 0.f), Vec2(0.f, 0.2f)},
         {Vec2(0.f, 0.3f), Vec2(0.4f, 0.2f)}},
        {"ring",
         With(ShapeKind::Ring, [](ShapeLayer& l) { l.thickness = 0.1f; }),
         {Vec2(0.45f, 0.f), Vec2(0.f, -0.45f)},
         {Vec2(0.f), Vec2(0.3f, 0.f)}},
        {"quarter arc",
         With(ShapeKind::Ring,
              [](ShapeLayer& l) {
                  // The band runs from radius 0.4 to 0.5, so the points sit on its middle line:
                  // (0.318, 0.318) is 0.45 from the centre. Just the upper right quarter may be
                  // lit.
                  l.thickness = 0.1f;
                  l.startAngle = 0.f;
                  l.sweep = 90.f;
              }),
         {Vec2(0.318f, 0.318f), Vec2(0.45f, 0.05f)},
         {Vec2(-0.45f, 0.f), Vec2(0.f, -0.45f), Vec2(0.318f, -0.318f)}},
        {"star",
         With(ShapeKind::Star, [](ShapeLayer& l) { l.inner = 0.4f; }),
         {Vec2(0.f, 0.4f), Vec2(0.f), Vec2(0.2f, -0.27f)},
         {Vec2(0.f, -0.4f), Vec2(0.4f, 0.4f), Vec2(0.25f, 0.3f)}},
        {"triangle",
         With(ShapeKind::Polygon,
              [](ShapeLayer& l) {
                  l.vertices = {Vec2(0.f, 0.45f), Vec2(0.45f, -0.45f), Vec2(-0.45f, -0.45f)};
                  // Rounding must not grow the triangle past its vertices: (0, -0.48) is 0.03
                  // below the base, less than the radius, and still has to be empty.
                  l.radius = 0.05f;
              }),
         {Vec2(0.f, -0.2f), Vec2(0.f, 0.35f), Vec2(-0.35f, -0.4f)},
         {Vec2(0.35f, 0.3f), Vec2(-0.35f, 0.3f), Vec2(0.f, -0.48f)}},
        {"line",
         With(ShapeKind::Line,
              [](ShapeLayer& l) {
                  l.vertices = {Vec2(-0.4f, -0.4f), Vec2(0.4f, 0.4f)};
                  // Half the thickness is 0.05. The point (-0.42, -0.42) lies about 0.028 beyond
                  // the line's end, so the line has to reach past its end points.
                  l.thickness = 0.1f;
              }),
         {Vec2(0.f), Vec2(0.3f, 0.3f), Vec2(-0.42f, -0.42f)},
         {Vec2(0.3f, -0.3f), Vec2(-0.45f, 0.45f)}},
        {"turned bar",
         With(ShapeKind::RoundRect,
              [](ShapeLayer& l) {
                  l.halfSize = Vec2(0.45f, 0.1f);
                  // The quarter turn swaps the half sizes: the bar then reaches 0.45 up and down
                  // but 0.1 to the sides.
                  l.rotation = 90.f;
              }),
         {Vec2(0.f, 0.4f), Vec2(0.f, -0.4f)},
         {Vec2(0.4f, 0.f), Vec2(-0.4f, 0.f)}},
        {"text",
         With(ShapeKind::Text, [](ShapeLayer& l) { l.text = "I"; }),
         {Vec2(0.f, 0.1f)},
         {Vec2(0.3f, 0.f), Vec2(-0.3f, 0.f)}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case registers a new shape under the same name, so this also needs the newest
        // registration to be the one drawn.
        engine::SpriteLibrary::Instance().Register("test_shape", One(c.layer));
        // 400 design units are 100 pixels here, so 0.01 of the unit box is one pixel, which tells
        // how close the points come to the edges.
        auto* sprite = Sprite("test_shape", Vec2(0.f), Vec2(400.f));
        render::Image image = Frame(std::string("shape_") + c.name);
        for (Vec2 u : c.inside)
            EXPECT_TRUE(Near(AtUnit(image, *sprite, u), Vec3(1.f), 0.1f))
                << u.x << ", " << u.y << " " << testing::PrintToString(Channels(AtUnit(image, *sprite, u)));
        for (Vec2 u : c.outside)
            EXPECT_TRUE(Near(AtUnit(image, *sprite, u), Vec3(0.f), 0.1f))
                << u.x << ", " << u.y << " " << testing::PrintToString(Channels(AtUnit(image, *sprite, u)));
        world.DestroyImmediate(sprite->node());
    }
}

TEST_P(UiDraw, OutlineGradientAndSoftEdgeColourTheirParts) {
    ShapeLayer outlined = Layer(ShapeKind::RoundRect, Vec4(1.f));
    outlined.outline = Vec4(1.f, 0.f, 0.f, 1.f);
    outlined.outlineWidth = 0.1f;
    ShapeLayer gradient = Layer(ShapeKind::RoundRect, Vec4(1.f, 0.f, 0.f, 1.f));
    gradient.gradient = true;
    gradient.fillBottom = Vec4(0.f, 0.f, 1.f, 1.f);
    ShapeLayer glow = Layer(ShapeKind::Ellipse, Vec4(1.f));
    glow.halfSize = Vec2(0.3f);
    glow.softness = 0.15f;
    engine::SpriteLibrary::Instance().Register("test_outlined", One(outlined));
    engine::SpriteLibrary::Instance().Register("test_gradient", One(gradient));
    engine::SpriteLibrary::Instance().Register("test_glow", One(glow));
    auto* a = Sprite("test_outlined", Vec2(-400.f, 0.f), Vec2(300.f));
    auto* b = Sprite("test_gradient", Vec2(0.f), Vec2(300.f));
    auto* c = Sprite("test_glow", Vec2(400.f, 0.f), Vec2(300.f));
    render::Image image = Frame("parts");
    EXPECT_TRUE(Near(AtUnit(image, *a, Vec2(0.f)), Vec3(1.f), 0.05f));
    EXPECT_TRUE(Near(AtUnit(image, *a, Vec2(0.47f, 0.f)), Vec3(1.f, 0.f, 0.f), 0.05f));
    // The gradient is linear from top to bottom: y = 0.45 is 5 % of the way down, so 0.95 of the
    // top's red and 0.05 of the bottom's blue remain. The middle has half of each.
    EXPECT_TRUE(Near(AtUnit(image, *b, Vec2(0.f, 0.45f)), Vec3(0.95f, 0.f, 0.05f), 0.06f));
    EXPECT_TRUE(Near(AtUnit(image, *b, Vec2(0.f, -0.45f)), Vec3(0.05f, 0.f, 0.95f), 0.06f));
    EXPECT_TRUE(Near(AtUnit(image, *b, Vec2(0.f)), Vec3(0.5f, 0.f, 0.5f), 0.06f));
    EXPECT_TRUE(Near(AtUnit(image, *c, Vec2(0.f)), Vec3(1.f), 0.05f));
    // Halfway out through the soft edge the glow has faded part of the way.
    const float halo = Channels(AtUnit(image, *c, Vec2(0.375f, 0.f))).r;
    // The ellipse ends at 0.3 and the soft edge at 0.3 + 0.15 = 0.45, which puts 0.375 halfway.
    // The wide bounds leave the exact falloff curve open; 0.48 is past the edge and must be black.
    EXPECT_GT(halo, 0.15f);
    EXPECT_LT(halo, 0.85f);
    EXPECT_TRUE(Near(AtUnit(image, *c, Vec2(0.48f, 0.f)), Vec3(0.f), 0.03f));
}

// A label's glyphs land inside its rectangle in its colour; an outline adds a second colour
// around them.
TEST_P(UiDraw, LabelGlyphsFillItsRectangleAndTheOutlineDiffers) {
    auto* plain = Label("Hello", Vec2(0.f, 180.f), 160.f);
    plain->color = Vec4(0.f, 1.f, 0.f, 1.f);
    auto* outlined = Label("Hello", Vec2(0.f, -180.f), 160.f);
    outlined->color = Vec4(1.f);
    outlined->outline = true;
    outlined->outlineColor = Vec4(1.f, 0.f, 0.f, 1.f);
    // In design units like the font size: 10 gives 2.5 pixels here, enough for pixels of pure
    // outline colour to be counted below.
    outlined->outlineWidth = 10.f;
    render::Image image = Frame("labels");
    engine::UIRect top = engine::UIRect::Around(plain->ScreenCorners());
    engine::UIRect bottom = engine::UIRect::Around(outlined->ScreenCorners());
    // Stops the test if the label got no proper width, as the counts below would mean nothing for
    // an empty rectangle.
    ASSERT_GT(top.Size().x, 50.f);
    EXPECT_GT(Count(image, top, true, Vec3(0.f, 1.f, 0.f), 0.1f), 150);
    EXPECT_EQ(Count(image, top, true, Vec3(1.f, 0.f, 0.f), 0.3f), 0);
    // Nothing of the plain label leaks out of its rectangle (the other label lies below it).
    engine::UIRect upper{Vec2(0.f, top.min.y - 1.f),
                         Vec2(static_cast<float>(width), static_cast<float>(height))};
    // Both terms include the lower label. Subtracting them leaves the lit pixels that are in the
    // upper part of the screen but outside the plain label's rectangle, and there must be none.
    EXPECT_EQ(Lit(image, top, false) - Lit(image, upper, false), 0);
    // The same check by colour with a wide tolerance, so faint green edge pixels outside the
    // rectangle would count as well.
    EXPECT_EQ(Count(image, upper, true, Vec3(0.f, 1.f, 0.f), 0.5f),
              Count(image, top, true, Vec3(0.f, 1.f, 0.f), 0.5f));
    EXPECT_GT(Count(image, bottom, true, Vec3(1.f), 0.1f), 80);
    EXPECT_GT(Count(image, bottom, true, Vec3(1.f, 0.f, 0.f), 0.15f), 80);
    EXPECT_EQ(Count(image, bottom, true, Vec3(0.f, 1.f, 0.f), 0.3f), 0);
}

// Clipped sprites draw the fraction of the widget their fill gives.
struct FillCase {
    const char* name;
    engine::UIFillDirection direction;
    // Starts the fill from the opposite side: right instead of left, top instead of bottom, and
    // anticlockwise instead of clockwise for a radial one.
    bool invert;
    // Share of the widget that is drawn, from 0 for nothing to 1 for all of it.
    float fill;
    std::vector<Vec2> filled;
    std::vector<Vec2> empty;
};

TEST_P(UiDraw, ClippedFillsCoverTheirShare) {
    using D = engine::UIFillDirection;
    // A top quarter covers y from 0.25 to 0.5, so 0.4 is lit and 0.1 is not. Radial fills start at
    // the top: clockwise, a quarter is the upper right, a half the right side, and at three
    // quarters just the upper left is missing. The full one probes one pixel to each side of the
    // starting seam.
    const FillCase cases[] = {
        {"left half",
         D::Horizontal,
         false,
         0.5f,
         {Vec2(-0.25f, 0.f), Vec2(-0.05f, 0.4f)},
         {Vec2(0.25f, 0.f), Vec2(0.05f, 0.f)}},
        {"right half", D::Horizontal, true, 0.5f, {Vec2(0.25f, 0.f)}, {Vec2(-0.25f, 0.f)}},
        {"bottom half", D::Vertical, false, 0.5f, {Vec2(0.f, -0.25f)}, {Vec2(0.f, 0.25f)}},
        {"top quarter", D::Vertical, true, 0.25f, {Vec2(0.f, 0.4f)}, {Vec2(0.f, 0.1f), Vec2(0.f, -0.25f)}},
        {"radial half",
         D::Radial360,
         false,
         0.5f,
         {Vec2(0.25f, 0.f), Vec2(0.2f, 0.4f), Vec2(0.2f, -0.4f)},
         {Vec2(-0.25f, 0.f), Vec2(-0.2f, 0.4f)}},
        {"radial quarter",
         D::Radial360,
         false,
         0.25f,
         {Vec2(0.25f, 0.25f)},
         {Vec2(0.25f, -0.25f), Vec2(-0.25f, 0.25f), Vec2(-0.25f, -0.25f)}},
        {"radial quarter anticlockwise",
         D::Radial360,
         true,
         0.25f,
         {Vec2(-0.25f, 0.25f)},
         {Vec2(0.25f, 0.25f), Vec2(-0.25f, -0.25f)}},
        {"radial three quarters",
         D::Radial360,
         false,
         0.75f,
         {Vec2(0.25f, -0.25f), Vec2(-0.25f, -0.25f)},
         {Vec2(-0.25f, 0.25f)}},
        {"radial full",
         D::Radial360,
         false,
         1.f,
         {Vec2(-0.25f, 0.25f), Vec2(0.01f, 0.4f), Vec2(-0.01f, 0.4f)},
         {}},
        {"empty", D::Horizontal, false, 0.f, {}, {Vec2(0.f), Vec2(-0.4f, 0.f)}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* sprite = Sprite<engine::UIClippedSprite>("test_square", Vec2(0.f), Vec2(400.f));
        sprite->fillDirection = c.direction;
        sprite->invert = c.invert;
        sprite->fillAmount = c.fill;
        render::Image image = Frame(std::string("fill_") + c.name);
        for (Vec2 u : c.filled)
            EXPECT_TRUE(Near(AtUnit(image, *sprite, u), Vec3(1.f), 0.05f)) << u.x << ", " << u.y;
        // The full case lists no empty points and the empty case no filled ones, so one of the two
        // loops does nothing for them.
        for (Vec2 u : c.empty)
            EXPECT_TRUE(Near(AtUnit(image, *sprite, u), Vec3(0.f), 0.05f)) << u.x << ", " << u.y;
        world.DestroyImmediate(sprite->node());
    }
}

// A scroll view's list is drawn only inside its viewport, with its own scissor (a draw call of
// its own); what lies wholly outside sends nothing.
TEST_P(UiDraw, ScrollViewClipsItsChildren) {
    engine::Node* view = Child("List", Vec2(0.f));
    auto* panel = view->AddComponent<engine::UIPanel>();
    panel->clipping = true;
    // Centred on the origin, the viewport shows y from -100 to 100. The three items cover -50 to
    // 50, 70 to 170 and 350 to 450: one whole, one cut and one out of sight.
    panel->clipSize = Vec2(400.f, 200.f);
    auto* scroll = view->AddComponent<engine::UIScrollView>();
    scroll->content = Child("Content", Vec2(0.f), view);
    Sprite("test_square", Vec2(0.f), Vec2(300.f, 100.f), scroll->content);
    Sprite("test_square", Vec2(0.f, 120.f), Vec2(300.f, 100.f), scroll->content);
    Sprite("test_square", Vec2(0.f, 400.f), Vec2(300.f, 100.f), scroll->content);
    // Hangs below the root and not the panel, so the clip must leave it alone although it lies
    // outside the viewport.
    Sprite("test_square", Vec2(-500.f, 0.f), Vec2(100.f, 100.f));
    render::Image image = Frame("scroll");
    EXPECT_TRUE(Near(At(image, Vec2(0.f)), Vec3(1.f), 0.05f));
    // Both 85 and 115 are on the second item, but the viewport ends at 100, so the first is lit
    // and the second is cut off.
    EXPECT_TRUE(Near(At(image, Vec2(0.f, 85.f)), Vec3(1.f), 0.05f));
    EXPECT_TRUE(Near(At(image, Vec2(0.f, 115.f)), Vec3(0.f), 0.05f));
    EXPECT_TRUE(Near(At(image, Vec2(0.f, 400.f)), Vec3(0.f), 0.05f));
    EXPECT_TRUE(Near(At(image, Vec2(-500.f, 0.f)), Vec3(1.f), 0.05f));
    // Two list items and the sprite outside the list; the item at 400 sends no quad. The clipped
    // and the unclipped quads need a run each, which makes two draw calls.
    EXPECT_EQ(Ui().quads, 3);
    EXPECT_EQ(Ui().drawCalls, 2);
    // Scrolled to the far end, the last item comes half into the viewport and the others leave.
    scroll->SetScrollOffset(Vec2(0.f, -300.f));
    // The items span 500 units against a viewport of 200, which leaves 300 to scroll. The points
    // below hold just if the offset was taken in full.
    ASSERT_NEAR(scroll->ScrollOffset().y, -300.f, 0.01f);
    image = Frame("scroll_moved");
    // The last item moved from 400 to 100 and covers 50 to 150, so 75 is lit and 115 is cut. The
    // second is now at -180, wholly below the viewport.
    EXPECT_TRUE(Near(At(image, Vec2(0.f, 75.f)), Vec3(1.f), 0.05f));
    EXPECT_TRUE(Near(At(image, Vec2(0.f, 0.f)), Vec3(0.f), 0.05f));
    EXPECT_TRUE(Near(At(image, Vec2(0.f, 115.f)), Vec3(0.f), 0.05f));
}

TEST_P(UiDraw, ManyWidgetsShareOneDrawCall) {
    // The squares are 40 wide at a spacing of 48, so they don't touch. Their depths cycle through
    // 0, 1 and 2, which must not split the batch.
    for (int i = 0; i < 24; ++i)
        Sprite("test_square", Vec2(-550.f + 48.f * static_cast<float>(i), 0.f), Vec2(40.f), nullptr, i % 3);
    Label("twenty-four", Vec2(0.f, 200.f), 60.f);
    Frame();
    // The 24 sprites and the label; the label counts as one widget however many glyphs it has.
    EXPECT_EQ(Ui().widgets, 25);
    EXPECT_EQ(Ui().drawCalls, 1);
    // Each sprite has one layer and so one quad, and each glyph adds one more. A quad is two
    // triangles.
    EXPECT_EQ(Ui().quads, 24 + Ui().glyphs);
    EXPECT_EQ(Ui().triangles, Ui().quads * 2);
    // Without a 3D camera the frame's figures are the UI pass's.
    EXPECT_EQ(renderer->lastFrame().drawCalls, 1);
    EXPECT_EQ(renderer->lastFrame().triangles, Ui().triangles);
}

// A pressed or disabled button shows its tint (and a pressed one its shrink); a slider shows
// its value as the fill of its foreground and the place of its thumb.
TEST_P(UiDraw, ButtonAndSliderStatesShowOnScreen) {
    auto* face = Sprite("test_square", Vec2(-300.f, 0.f), Vec2(200.f));
    face->node()->AddComponent<engine::UIBoxCollider>();
    auto* button = face->node()->AddComponent<engine::UIButton>();
    // Shrinks the 200 unit face to 100 while pressed, so it reaches 50 from its centre. The point
    // 70 above the centre tells the states apart: dark when pressed, lit at full size.
    button->pressedScale = 0.5f;
    EXPECT_TRUE(Near(At(Frame(), Vec2(-300.f, 0.f)), Vec3(1.f), 0.03f));
    button->OnPress(true);
    // One step after the press, tint and size are expected at their final values, not partway.
    render::Image pressed = Frame("button_pressed");
    EXPECT_TRUE(Near(At(pressed, Vec2(-300.f, 0.f)), Vec3(0.78f), 0.03f));
    EXPECT_TRUE(Near(At(pressed, Vec2(-300.f, 70.f)), Vec3(0.f), 0.03f));
    button->OnPress(false);
    // Released first, so the grey at 70 above the centre shows that a disabled button is tinted
    // but back at full size.
    button->isEnabled = false;
    render::Image disabled = Frame("button_disabled");
    EXPECT_TRUE(Near(At(disabled, Vec2(-300.f, 0.f)), Vec3(0.5f), 0.03f));
    EXPECT_TRUE(Near(At(disabled, Vec2(-300.f, 70.f)), Vec3(0.5f), 0.03f));

    engine::Node* track = Child("Slider", Vec2(200.f, 0.f));
    track->AddComponent<engine::UIBoxCollider>(Vec2(400.f, 40.f));
    auto* slider = track->AddComponent<engine::UISlider>();
    // Foreground and thumb are children of the track, so their positions are relative to its
    // centre at x = 200.
    slider->foreground = Sprite<engine::UIClippedSprite>("test_square", Vec2(0.f), Vec2(400.f, 40.f), track);
    slider->thumb = Sprite("test_square", Vec2(0.f, 80.f), Vec2(40.f), track)->node();
    // The track spans x from 0 to 400, so 0.75 puts the end of the fill at 300. That is 200 + 100:
    // ten units before it are lit and ten after it are dark.
    slider->SetValue(0.75f);
    render::Image image = Frame("slider");
    EXPECT_TRUE(Near(At(image, Vec2(200.f + 90.f, 0.f)), Vec3(1.f), 0.03f));
    EXPECT_TRUE(Near(At(image, Vec2(200.f + 110.f, 0.f)), Vec3(0.f), 0.03f));
    // The thumb follows the value along x and keeps the y of 80 it was created with. The next
    // check makes sure it left its old place.
    EXPECT_TRUE(Near(At(image, Vec2(200.f + 100.f, 80.f)), Vec3(1.f), 0.03f));
    EXPECT_TRUE(Near(At(image, Vec2(200.f, 80.f)), Vec3(0.f), 0.03f));
}

// A selected text field shows a caret after its text, blinking; an unselected one shows none.
TEST_P(UiDraw, SelectedTextFieldShowsABlinkingCaret) {
    auto* label = Label("", Vec2(0.f), 120.f);
    // Left alignment keeps the text's start in place, and the caret belongs at its right end.
    label->alignment = engine::TextAlignment::Left;
    auto* input = label->node()->AddComponent<engine::UITextInput>();
    input->label = label;
    input->SetValue("ab");
    // The label's rectangle is read next, so a step must first lay out the text the input put into
    // it.
    world.Step(1.f / 30.f);
    engine::UIRect text = engine::UIRect::Around(label->ScreenCorners());
    // A strip six pixels wide just right of the text, as high as the text. The glyphs stay out of
    // it, so lit pixels there are the caret.
    engine::UIRect after{Vec2(text.max.x, text.min.y), Vec2(text.max.x + 6.f, text.max.y)};
    EXPECT_EQ(Lit(Frame(), after, true), 0);
    input->Select(true);
    world.Step(1.f / 30.f);
    // The clock is set by hand after the step, and Draw is called directly because Frame would
    // step the world again. The caret is showing at 0.2 seconds and hidden at 0.7.
    engine::Time::realtimeSinceStartup = 0.2f;
    EXPECT_GT(Lit(Draw(world), after, true), 10);
    engine::Time::realtimeSinceStartup = 0.7f;
    EXPECT_EQ(Lit(Draw(world), after, true), 0);
    input->Select(false);
}

// A framebuffer with more pixels than the screen the UI was laid out on (a high-density display)
// gets the same picture at its own resolution.
TEST_P(UiDraw, FramebufferLargerThanTheScreenScalesTheUi) {
    // Lays the UI out on 160 x 90 while the picture stays 320 x 180, two framebuffer pixels to one
    // screen pixel. It must come before the frame that does the layout.
    engine::Screen::SetSize(width / 2, height / 2);
    auto* sprite = Sprite("test_square", Vec2(200.f, -100.f), Vec2(240.f, 160.f));
    render::Image image = Frame("density");
    engine::UIRect r = engine::UIRect::Around(sprite->ScreenCorners());
    // ScreenCorners answers in layout pixels, where the sprite is 30 wide. Doubled it is 60, the
    // same as on a screen of the picture's full size.
    r = engine::UIRect{r.min * 2.f, r.max * 2.f};
    EXPECT_NEAR(r.Size().x, 60.f, 0.5f);
    auto lit = [&](Vec2 p) {
        return !Near(image.At(static_cast<int>(p.x), height - 1 - static_cast<int>(p.y)), Vec3(0.f), 0.05f);
    };
    EXPECT_TRUE(lit(r.Center()));
    EXPECT_TRUE(lit(r.min + Vec2(2.f)));
    EXPECT_TRUE(lit(r.max - Vec2(3.f)));
    EXPECT_FALSE(lit(r.min - Vec2(2.f)));
    EXPECT_FALSE(lit(r.max + Vec2(2.f)));
}

// Bad catalogue entries draw nothing and say so once.
TEST_P(UiDraw, UnknownSpritesAndBrokenLayersDrawNothingAndAreLoggedOnce) {
    ShapeLayer broken = Layer(ShapeKind::Polygon, Vec4(1.f));
    // Two points enclose no area, so this polygon can't be drawn.
    broken.vertices = {Vec2(0.f), Vec2(0.5f)};
    engine::SpriteLibrary::Instance().Register("test_broken", One(broken));
    // Listens from before the first frame, where the warnings are expected, until the end of the
    // test.
    engine::LogCapture log;
    // The library warns once per process, so each context asks for a name of its own.
    const std::string unknown =
        std::string("no_such_sprite_") + (GetParam() == render::GlApi::Es ? "es" : "gl");
    Sprite(unknown, Vec2(-200.f, 0.f), Vec2(200.f));
    // This name is the same in both contexts and is still expected once in each, unlike the
    // unknown name, which has to differ.
    Sprite("test_broken", Vec2(200.f, 0.f), Vec2(200.f));
    render::Image image = Frame();
    // A second frame meets the same bad entries again; the counts of one below show that the
    // warnings are not repeated.
    Frame();
    // The rectangle is far larger than the picture, so this covers every pixel of it.
    EXPECT_EQ(Lit(image, engine::UIRect{Vec2(0.f), Vec2(1e4f)}, true), 0);
    EXPECT_EQ(Ui().quads, 0);
    EXPECT_EQ(log.Count(unknown), 1);
    EXPECT_EQ(log.Count("test_broken"), 1);
}

TEST_P(UiShowcase, EveryShapeKind) {
    auto& library = engine::SpriteLibrary::Instance();
    ShapeLayer panel = Layer(ShapeKind::RoundRect, Vec4(0.15f, 0.3f, 0.8f, 1.f));
    panel.radius = 0.2f;
    panel.gradient = true;
    panel.fillBottom = Vec4(0.05f, 0.1f, 0.4f, 1.f);
    panel.outline = Vec4(1.f, 1.f, 1.f, 1.f);
    panel.outlineWidth = 0.05f;
    ShapeLayer glow = Layer(ShapeKind::Ellipse, Vec4(1.f, 0.9f, 0.2f, 0.8f));
    glow.halfSize = Vec2(0.3f);
    glow.softness = 0.2f;
    ShapeLayer ring = Layer(ShapeKind::Ring, Vec4(1.f, 0.3f, 0.2f, 1.f));
    ring.thickness = 0.12f;
    ring.sweep = 270.f;
    ShapeLayer star = Layer(ShapeKind::Star, Vec4(1.f, 0.85f, 0.1f, 1.f));
    star.halfSize = Vec2(0.45f);
    star.inner = 0.45f;
    star.outline = Vec4(0.6f, 0.3f, 0.f, 1.f);
    star.outlineWidth = 0.04f;
    ShapeLayer tri = Layer(ShapeKind::Polygon, Vec4(0.2f, 0.9f, 0.3f, 1.f));
    tri.vertices = {Vec2(0.f, 0.45f), Vec2(0.45f, -0.4f), Vec2(-0.45f, -0.4f)};
    tri.radius = 0.1f;
    ShapeLayer line = Layer(ShapeKind::Line, Vec4(1.f));
    line.vertices = {Vec2(-0.4f, -0.3f), Vec2(0.4f, 0.3f)};
    line.thickness = 0.1f;
    ShapeLayer text = Layer(ShapeKind::Text, Vec4(1.f));
    text.text = "GO!";
    text.halfSize = Vec2(0.45f, 0.25f);
    text.outline = Vec4(0.f, 0.f, 0.f, 1.f);
    text.outlineWidth = 0.04f;
    library.Register("show_panel", One(panel));
    library.Register("show_glow", One(glow));
    library.Register("show_ring", One(ring));
    library.Register("show_star", One(star));
    library.Register("show_tri", One(tri));
    library.Register("show_line", One(line));
    library.Register("show_text", One(text));
    Sprite("show_panel", Vec2(0.f, 200.f), Vec2(600.f, 200.f));
    Sprite("show_glow", Vec2(-450.f, 200.f), Vec2(200.f, 200.f));
    Sprite("show_ring", Vec2(-450.f, -100.f), Vec2(150.f, 150.f));
    Sprite("show_star", Vec2(-250.f, -100.f), Vec2(150.f, 150.f));
    Sprite("show_tri", Vec2(-50.f, -100.f), Vec2(150.f, 150.f));
    Sprite("show_line", Vec2(150.f, -100.f), Vec2(150.f, 150.f));
    Sprite("show_text", Vec2(400.f, -100.f), Vec2(250.f, 120.f));
    // A radial fill over a ring that is itself an arc of 270 degrees, so both cuts apply to one
    // quad.
    auto* dial = Sprite<engine::UIClippedSprite>("show_ring", Vec2(-450.f, -280.f), Vec2(120.f, 120.f));
    dial->fillDirection = engine::UIFillDirection::Radial360;
    dial->fillAmount = 0.3f;
    auto* bar = Sprite<engine::UIClippedSprite>("show_panel", Vec2(0.f, -280.f), Vec2(400.f, 50.f));
    // The bar is 400 wide from -200 to 200, so 60 % ends at x = 40. The point at -100 is checked
    // as lit below and the one at 150 as dark.
    bar->fillAmount = 0.6f;
    auto* label = Label("Mecha Rally 1st 0:12:34", Vec2(0.f, 200.f), 48.f);
    label->outline = true;
    label->outlineWidth = 3.f;
    label->outlineColor = Vec4(0.f, 0.f, 0.f, 1.f);
    auto* rotated = Sprite("show_star", Vec2(400.f, -280.f), Vec2(100.f, 100.f));
    rotated->node()->SetLocalEulerAngles(Vec3(0.f, 0.f, 30.f));
    // Small type with letters outside ASCII, to see in the picture how the atlas copes with both.
    Label("small text 12345 ÄÖÜ é", Vec2(0.f, 60.f), 20.f);
    render::Image image = Frame("showcase");
    // Every filled shape covers its middle; the ring and the glow's far corner do not.
    for (Vec2 at : {Vec2(-450.f, 200.f), Vec2(-250.f, -100.f), Vec2(-50.f, -100.f), Vec2(150.f, -100.f),
                    Vec2(400.f, -280.f), Vec2(-100.f, -280.f)})
        EXPECT_GT(glm::dot(Channels(At(image, at)), Vec3(1.f)), 0.5f) << at.x << ", " << at.y;
    // The middle of the ring is its hole.
    EXPECT_TRUE(Near(At(image, Vec2(-450.f, -100.f)), Vec3(0.f), 0.05f));
    // Offset (-95, 95) in a 200 unit widget is (-0.475, 0.475) in the unit box, 0.67 from the
    // centre. The glow ends at 0.3 + 0.2 = 0.5.
    EXPECT_TRUE(Near(At(image, Vec2(-545.f, 295.f)), Vec3(0.f), 0.05f));
    // The bar's fill stops at 60 %: its right end is not drawn.
    EXPECT_TRUE(Near(At(image, Vec2(150.f, -280.f)), Vec3(0.f), 0.05f));
    // A draw call per run of the batch (the variant changes at the star, the polygon and the dial).
    EXPECT_EQ(Ui().drawCalls, static_cast<int>(renderer->ui()->batch().runs().size()));
    // An upper bound rather than an exact number, so small changes in draw order don't break the
    // test while a loss of batching does.
    EXPECT_LE(Ui().drawCalls, 10);
    EXPECT_EQ(Ui().triangles, Ui().quads * 2);
    // The two labels alone have 38 characters that are not spaces, and the text layer adds three.
    EXPECT_GT(Ui().glyphs, 30);
}

// A parameterised fixture needs its own instantiation even when it derives from another one. The
// tests of UiDraw are not run again at the showcase size.
INSTANTIATE_TEST_SUITE_P(Contexts, UiShowcase, ::testing::Values(render::GlApi::Desktop, render::GlApi::Es),
                         ApiName);
INSTANTIATE_TEST_SUITE_P(Contexts, UiDraw, ::testing::Values(render::GlApi::Desktop, render::GlApi::Es),
                         ApiName);

}  // namespace
