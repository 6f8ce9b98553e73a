/*
 * Collects quads as vertices in drawing order and groups neighbours that can share one draw call.
 * Begin empties the batch and sets the framebuffer limit, so it has to come before a frame's
 * SetClip and AddQuad calls. SetClip only stores state; AddQuad tests the quad against it, drops
 * what cannot show, and opens a new run when the state differs from the last run's or a cut is
 * pending.
 */
#include "render/UiBatch.h"

#include <algorithm>

#include "render/UiShaders.h"

namespace render {
namespace {

void Put(float* out, const engine::Vec4& v) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
    out[3] = v.w;
}

// Rectangles are compared only when both sides are clipped; two unclipped states match whatever
// their rectangles hold.
bool SameState(const UiBatch::Run& run, int program, bool clipped, const engine::UIRect& clip) {
    if (run.program != program || run.clipped != clipped) return false;
    return !clipped || (run.clip.min == clip.min && run.clip.max == clip.max);
}

}  // namespace

void UiBatch::Begin(int width, int height) {
    vertices_.clear();
    runs_.clear();
    clipped_ = false;
    cut_ = false;
    clip_ = engine::UIRect{};
    view_ = engine::UIRect{engine::Vec2(0.f),
                           engine::Vec2(static_cast<float>(width), static_cast<float>(height))};
}

void UiBatch::SetClip(bool clipped, const engine::UIRect& pixels) {
    clipped_ = clipped;
    clip_ = clipped ? pixels.Intersect(view_) : engine::UIRect{};
}

bool UiBatch::AddQuad(const std::array<UiCorner, 4>& corners, const UiQuadStyle& s) {
    engine::UIRect box = engine::UIRect::Around(
        std::array<engine::Vec2, 4>{corners[0].pos, corners[1].pos, corners[2].pos, corners[3].pos});
    const engine::UIRect& limit = clipped_ ? clip_ : view_;
    if (limit.Empty() || box.Intersect(limit).Empty()) return false;
    // A quad whose colours are all see-through leaves every pixel as it was (the shader discards
    // whatever ends up below its threshold): not worth a pixel of shading.
    if (std::max({s.fill.a, s.fillBottom.a, s.outline.a}) <= shaders::kUiInvisibleAlpha) return false;

    // The style part of the vertex is filled once; the corner loop below rewrites only posCoord
    // and the first two widgetClip values before each copy.
    UiVertex v{};
    v.widgetClip[2] = static_cast<float>(s.clipMode);
    v.widgetClip[3] = s.fillAmount;
    Put(v.fill, s.fill);
    Put(v.fillBottom, s.fillBottom);
    Put(v.outline, s.outline);
    Put(v.shape, engine::Vec4(static_cast<float>(s.kind), s.half.x, s.half.y, s.radius));
    Put(v.style, engine::Vec4(s.thickness, s.outlineWidth, s.softness, s.count));
    Put(v.extra, engine::Vec4(s.inner, s.startAngle, s.sweep, s.outlineOutside ? 1.f : 0.f));
    Put(v.gradient, engine::Vec4(s.gradient ? 1.f : 0.f, s.gradientTop, s.gradientBottom,
                                 s.gradientInWidgetFrame ? 1.f : 0.f));
    Put(v.clipRect, s.clipRect);
    for (size_t i = 0; i < s.poly.size(); ++i) {
        v.poly[i * 2] = s.poly[i].x;
        v.poly[i * 2 + 1] = s.poly[i].y;
    }
    const int program = shaders::UiProgramFor(s.kind, s.clipMode);
    // Dropped quads have returned by now, so a pending cut waits for the next quad that is really
    // added.
    if (runs_.empty() || cut_ || !SameState(runs_.back(), program, clipped_, clip_)) {
        cut_ = false;
        Run run;
        run.program = program;
        run.clipped = clipped_;
        run.clip = clip_;
        // Read before the four corners are appended, so it is this quad's own index: 12 stored
        // vertices give 3.
        run.firstQuad = quadCount();
        runs_.push_back(run);
    }
    for (const UiCorner& c : corners) {
        v.posCoord[0] = c.pos.x;
        v.posCoord[1] = c.pos.y;
        v.posCoord[2] = c.coord.x;
        v.posCoord[3] = c.coord.y;
        v.widgetClip[0] = c.widget.x;
        v.widgetClip[1] = c.widget.y;
        vertices_.push_back(v);
    }
    ++runs_.back().quadCount;
    return true;
}

}  // namespace render
