// The UI batch cuts a frame's quads into as few runs (draw calls) as their scissor rectangles and
// shader variants allow, in draw order, and drops quads nobody could see.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "render/UiBatch.h"
#include "render/UiShaders.h"

namespace {

using engine::UIRect;
using engine::Vec2;
namespace shaders = render::shaders;

// The corners run round the perimeter from lo: for (20, 20) and (40, 40) they are (20, 20), (20,
// 40), (40, 40), (40, 20). The other corner fields keep their defaults.
std::array<render::UiCorner, 4> Box(Vec2 lo, Vec2 hi) {
    std::array<render::UiCorner, 4> c;
    c[0].pos = lo;
    c[1].pos = Vec2(lo.x, hi.y);
    c[2].pos = hi;
    c[3].pos = Vec2(hi.x, lo.y);
    return c;
}

// The colours stay at the style's defaults. The tests below count on those being visible, as they
// expect AddQuad to keep such a quad.
render::UiQuadStyle Kind(int kind, int clipMode = shaders::kUiClipNone) {
    render::UiQuadStyle s;
    s.kind = kind;
    s.clipMode = clipMode;
    return s;
}

// One SetClip and AddQuad pair: clipped goes to SetClip, kind and clipMode go into the quad's
// style.
struct Step {
    bool clipped;
    int kind;
    int clipMode;
};

struct RunCase {
    const char* name;
    std::vector<Step> steps;
    // Quads per run, in order.
    std::vector<int> runs;
};

TEST(UiBatch, RunsBreakOnlyWhereTheScissorOrTheVariantChanges) {
    using namespace shaders;
    const RunCase cases[] = {
        {"plain shapes and text share a run",
         {{false, kUiRoundRect, 0},
          {false, kUiEllipse, 0},
          {false, kUiGlyph, 0},
          {false, kUiRing, 0},
          {false, kUiLine, 0},
          {false, kUiRoundRect, kUiClipRect}},
         {6}},
        {"a clip opens a run and leaving it another",
         {{false, kUiRoundRect, 0}, {true, kUiRoundRect, 0}, {true, kUiGlyph, 0}, {false, kUiRoundRect, 0}},
         {1, 2, 1}},
        {"polygons and stars have variants of their own",
         {{false, kUiRoundRect, 0},
          {false, kUiPolygon, 0},
          {false, kUiPolygon, 0},
          {false, kUiStar, 0},
          {false, kUiGlyph, 0}},
         {1, 2, 1, 1}},
        {"a radial fill has a variant of its own",
         {{false, kUiRing, 0},
          {false, kUiRing, kUiClipRadialClockwise},
          {false, kUiRing, kUiClipRadialAnticlockwise},
          {false, kUiRing, 0}},
         {1, 2, 1}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        render::UiBatch batch;
        batch.Begin(200, 100);
        for (const Step& s : c.steps) {
            // The clip is set again before each quad even when nothing changed, so repeating the
            // same clip must not open a run. In the second case the two clipped quads in the
            // middle still share one.
            batch.SetClip(s.clipped, UIRect{Vec2(10.f), Vec2(90.f)});
            // The quad from 20 to 40 lies inside both the 200 x 100 framebuffer and the clip from
            // 10 to 90, so none is dropped and the run lengths add up to the number of steps.
            ASSERT_TRUE(batch.AddQuad(Box(Vec2(20.f), Vec2(40.f)), Kind(s.kind, s.clipMode)));
        }
        std::vector<int> runs;
        // Runs must follow on without gaps or overlap: lengths 1, 2, 1 have to start at quads 0, 1
        // and 3.
        int first = 0;
        for (const render::UiBatch::Run& r : batch.runs()) {
            EXPECT_EQ(r.firstQuad, first);
            first += r.quadCount;
            runs.push_back(r.quadCount);
        }
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(batch.quadCount(), static_cast<int>(c.steps.size()));
        EXPECT_EQ(batch.vertices().size(), c.steps.size() * 4);
    }
}

TEST(UiBatch, QuadsOutsideTheFramebufferOrTheClipAreDropped) {
    render::UiBatch batch;
    batch.Begin(200, 100);
    EXPECT_FALSE(batch.AddQuad(Box(Vec2(-50.f), Vec2(-10.f)), Kind(shaders::kUiRoundRect)));
    EXPECT_FALSE(batch.AddQuad(Box(Vec2(210.f, 20.f), Vec2(260.f, 40.f)), Kind(shaders::kUiRoundRect)));
    // This quad reaches from -50 to 10, so a corner of the framebuffer is still covered and the
    // quad stays.
    EXPECT_TRUE(batch.AddQuad(Box(Vec2(-50.f), Vec2(10.f)), Kind(shaders::kUiRoundRect)));
    batch.SetClip(true, UIRect{Vec2(100.f, 0.f), Vec2(150.f, 50.f)});
    // Inside the framebuffer, but left of the clip, which starts at x = 100. The next quad crosses
    // the clip's right edge at 150 and stays.
    EXPECT_FALSE(batch.AddQuad(Box(Vec2(20.f), Vec2(40.f)), Kind(shaders::kUiRoundRect)));
    EXPECT_TRUE(batch.AddQuad(Box(Vec2(140.f, 20.f), Vec2(160.f, 40.f)), Kind(shaders::kUiRoundRect)));
    // A quad whose colours are all see-through shades nothing; a faint outline keeps it.
    render::UiQuadStyle clear = Kind(shaders::kUiRoundRect);
    clear.fill = clear.fillBottom = clear.outline = engine::Vec4(1.f, 1.f, 1.f, 0.f);
    EXPECT_FALSE(batch.AddQuad(Box(Vec2(140.f, 20.f), Vec2(160.f, 40.f)), clear));
    clear.outline.a = 0.05f;
    EXPECT_TRUE(batch.AddQuad(Box(Vec2(140.f, 20.f), Vec2(160.f, 40.f)), clear));
    // A clip that lies off the framebuffer shows nothing.
    batch.SetClip(true, UIRect{Vec2(300.f), Vec2(400.f)});
    EXPECT_FALSE(batch.AddQuad(Box(Vec2(0.f), Vec2(200.f, 100.f)), Kind(shaders::kUiRoundRect)));
    // Dropped quads leave no empty runs: one run holds the quad kept before the clip, the other
    // the two kept under it.
    ASSERT_EQ(batch.runs().size(), 2u);
    EXPECT_FALSE(batch.runs()[0].clipped);
    EXPECT_TRUE(batch.runs()[1].clipped);
    EXPECT_EQ(batch.runs()[1].clip.max, Vec2(150.f, 50.f));
}

}  // namespace
