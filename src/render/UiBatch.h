#pragma once
// UiBatch: the UI pass's quads for one frame, in draw order, in one vertex list, cut into runs
// that share a scissor rectangle and a program variant (one draw call each). It knows nothing of GL, so what
// a frame of UI turns into can be checked without a context.

#include <array>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/UIRect.h"

namespace render {

// One corner of a quad as the UI shader takes it.
struct UiVertex {
    // Framebuffer pixels from the bottom-left, then the point in the shape's own frame (pixels;
    // atlas pixels for glyphs).
    float posCoord[4];
    // The point in the widget's frame (pixels from its centre), then fill clip mode and amount.
    float widgetClip[4];
    float fill[4];
    float fillBottom[4];
    float outline[4];
    // Kind, half size x and y, corner radius (glyphs: pixels per step of the stored distance).
    float shape[4];
    // Band or stroke width, outline width, soft edge width, star tips or polygon vertex count.
    float style[4];
    // Star notch depth, arc start and sweep (radians), outline outside the edge (1) or inside (0).
    float extra[4];
    // Gradient on, its top and bottom y, measured in the widget's frame (1) or the shape's (0).
    float gradient[4];
    // The filled part of a clipped sprite in the widget's frame: min x, min y, max x, max y.
    float clipRect[4];
    // Up to eight polygon corners (a line's two ends in the first two).
    float poly[16];
};
static_assert(sizeof(UiVertex) == 56 * sizeof(float), "the UI shader reads 14 packed vec4s");

// What a quad draws: the same for its four corners.
struct UiQuadStyle {
    int kind = 0;
    engine::Vec2 half{0.f};
    float radius = 0.f;
    float thickness = 0.f;
    float outlineWidth = 0.f;
    float softness = 0.f;
    float count = 0.f;
    float inner = 0.5f;
    float startAngle = 0.f;
    float sweep = 0.f;
    bool outlineOutside = false;
    engine::Vec4 fill{1.f};
    engine::Vec4 fillBottom{1.f};
    engine::Vec4 outline{0.f};
    bool gradient = false;
    float gradientTop = 0.f;
    float gradientBottom = 0.f;
    bool gradientInWidgetFrame = false;
    int clipMode = 0;
    float fillAmount = 1.f;
    engine::Vec4 clipRect{0.f};
    std::array<engine::Vec2, 8> poly{};
};

// A quad corner: where it lands, the shape-frame point and the widget-frame point.
struct UiCorner {
    engine::Vec2 pos{0.f};
    engine::Vec2 coord{0.f};
    engine::Vec2 widget{0.f};
};

class UiBatch {
  public:
    // Quads drawn with one scissor state.
    struct Run {
        // The program variant (shaders::UiProgram).
        int program = 0;
        bool clipped = false;
        // Scissor rectangle in framebuffer pixels.
        engine::UIRect clip;
        int firstQuad = 0;
        int quadCount = 0;
    };

    // Empties the batch for a frame drawn on a `width` × `height` framebuffer.
    void Begin(int width, int height);
    // The scissor state of the quads added next.
    void SetClip(bool clipped, const engine::UIRect& pixels);
    // Adds a quad (corners in order bottom-left, top-left, top-right, bottom-right); a quad
    // wholly outside the framebuffer or the clip is dropped. False when dropped.
    bool AddQuad(const std::array<UiCorner, 4>& corners, const UiQuadStyle& style);
    // Makes the next quad start a run of its own (something else is drawn between the two).
    void Cut() { cut_ = true; }

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<Run>& runs() const { return runs_; }
    int quadCount() const { return static_cast<int>(vertices_.size() / 4); }

  private:
    std::vector<UiVertex> vertices_;
    std::vector<Run> runs_;
    bool clipped_ = false;
    bool cut_ = false;
    engine::UIRect clip_;
    engine::UIRect view_;
};

}  // namespace render
