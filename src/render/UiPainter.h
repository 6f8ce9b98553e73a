#pragma once
// UiPainter: turns widgets into the UI pass's quads. A sprite's vector layers become one quad
// each, shaded by signed distance; text (labels and the text layers of sprites) becomes one quad
// per glyph from the atlas. Clipped sprites carry their fill; a selected text field's label gets
// a blinking caret.

#include <set>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/SpriteShape.h"
#include "engine/ui/TextMetrics.h"
#include "render/UiBatch.h"

namespace engine {
class UIWidget;
class UISprite;
class UILabel;
}  // namespace engine

namespace render {

class TextAtlas;

class UiPainter {
  public:
    UiPainter(UiBatch& batch, TextAtlas& atlas) : batch_(batch), atlas_(atlas) {}

    // Starts a frame on a `width` × `height` framebuffer; `text` says whether glyphs can be drawn.
    void Begin(int width, int height, bool text);
    // Adds the quads of one widget (nothing for a kind it does not draw).
    void Paint(const engine::UIWidget& widget);
    // Adds a quad per live particle of a system in the UI (its world space is the UI's), each
    // drawn as the vector shape nearest its particle look, faded by the panels above it.
    void PaintParticles(const engine::ParticleSystem& system);
    // Glyph quads added this frame.
    int glyphs() const { return glyphs_; }

    // Where a widget's frame lands: a point (x, y) in widget pixels (from its centre, along its
    // own axes) is at origin + x·axisX + y·axisY on the framebuffer; one design unit of the
    // widget is `unit` pixels along each axis.
    struct Frame {
        engine::Vec2 origin{0.f};
        engine::Vec2 axisX{1.f, 0.f};
        engine::Vec2 axisY{0.f, 1.f};
        engine::Vec2 unit{1.f};
        engine::Vec2 ToPixels(const engine::Vec2& p) const { return origin + p.x * axisX + p.y * axisY; }
    };
    // The frame of a widget; false when it is collapsed to nothing.
    bool FrameOf(const engine::UIWidget& widget, Frame* frame) const;

    // A shape's own frame inside the widget: centre and turn (radians).
    struct Place {
        engine::Vec2 center{0.f};
        float rotation = 0.f;
        engine::Vec2 ToWidget(const engine::Vec2& p) const;
    };

    // How text is coloured: fill (or a gradient between two heights of the widget frame), an
    // outline around the glyphs and a soft glow, widths in pixels.
    struct TextStyle {
        engine::Vec4 fill{1.f};
        engine::Vec4 outline{0.f};
        float outlineWidth = 0.f;
        float softness = 0.f;
        bool gradient = false;
        engine::Vec4 fillBottom{1.f};
        float gradientTop = 0.f;
        float gradientBottom = 0.f;
    };

  private:
    void PaintSprite(const engine::UISprite& sprite, const Frame& frame, const UiQuadStyle& clip);
    void PaintLayer(const engine::ShapeLayer& layer, const std::string& sprite, const Frame& frame,
                    engine::Vec2 sizePx, const engine::Vec4& tint, const UiQuadStyle& clip);
    // The outline of a rectangle, ellipse, ring or star layer, and of a polygon or line layer: the
    // quad's shape fields and the shape's extent in its own frame; false when nothing is drawn.
    bool BoxShape(const engine::ShapeLayer& layer, engine::Vec2 sizePx, UiQuadStyle* q, engine::Vec2* lo,
                  engine::Vec2* hi);
    bool CornerShape(const engine::ShapeLayer& layer, const std::string& sprite, engine::Vec2 sizePx,
                     const Place& place, UiQuadStyle* q, engine::Vec2* lo, engine::Vec2* hi);
    void PaintShapeText(const engine::ShapeLayer& layer, const Frame& frame, engine::Vec2 sizePx,
                        const TextStyle& style, const UiQuadStyle& clip);
    void PaintLabel(const engine::UILabel& label, const Frame& frame);
    void PaintCaret(const engine::UILabel& label, const Frame& frame);
    void PaintGlyphs(const engine::TextLayout& layout, engine::Vec2 scale, const Frame& frame,
                     const Place& place, const TextStyle& style, const UiQuadStyle& clip);
    // Adds a quad covering [lo, hi] of a shape frame.
    void AddBox(const Frame& frame, const Place& place, engine::Vec2 lo, engine::Vec2 hi,
                const UiQuadStyle& style);
    void WarnOnce(const std::string& sprite, const std::string& why);

    UiBatch& batch_;
    TextAtlas& atlas_;
    engine::Vec2 framebufferScale_{1.f};
    bool text_ = false;
    int glyphs_ = 0;
    std::set<std::string> warned_;
    std::vector<engine::ParticleState> particles_;
};

}  // namespace render
