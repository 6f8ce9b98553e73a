/*
 * Turns labels, sprites and UI particle systems into quads in batch_, baking the glyphs it needs
 * into atlas_ on the way. Begin sets the screen-to-framebuffer scale that the paint calls read, so
 * it comes first. Each widget or particle gets a Frame that maps its own pixel space to the
 * framebuffer; each sprite layer adds a Place, its centre and turn inside that space. Sprites and
 * particles both go through PaintLayer, which sizes a vector layer and hands it to AddBox, while
 * text layers and labels meet in PaintGlyphs.
 */
#include "render/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UIClippedSprite.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITextInput.h"
#include "render/TextAtlas.h"
#include "render/UiShaders.h"

namespace render {
namespace {

using engine::ShapeKind;
using engine::ShapeLayer;
using engine::Vec2;
using engine::Vec4;

// Pixels of room around a shape for its anti-aliased edge.
constexpr float kEdgeRoom = 2.f;
// Seconds the caret is shown, then hidden.
constexpr float kCaretBlink = 0.5f;
// Coordinates that no fill clip reaches.
constexpr float kFar = 1e6f;
// Corner radii below this (pixels) are drawn as sharp corners.
constexpr float kSmallestRadius = 0.25f;

// Positive when b points anticlockwise from a with y up, zero when the two are parallel; Inset
// relies on both facts.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 Rotate(Vec2 p, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return Vec2(c * p.x - s * p.y, s * p.x + c * p.y);
}

bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Moves every edge of a convex polygon `r` inwards, so that rounding its corners by `r` gives
// back the original edges; false when the polygon is too small for that.
bool Inset(std::vector<Vec2>& points, float r) {
    // Neighbouring points must differ, or normalize has no direction to work with; CornerShape
    // removes repeats first. Both windings work, because the sign of the summed cross products
    // (twice the area) picks the inward side. `points` is changed only on success.
    const size_t n = points.size();
    float area = 0.f;
    for (size_t i = 0; i < n; ++i) area += Cross(points[i], points[(i + 1) % n]);
    if (std::abs(area) < 1e-6f) return false;
    const float side = area > 0.f ? 1.f : -1.f;
    std::vector<Vec2> out(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 p = points[i];
        Vec2 d0 = glm::normalize(p - points[(i + n - 1) % n]);
        Vec2 d1 = glm::normalize(points[(i + 1) % n] - p);
        Vec2 a = p + side * Vec2(-d0.y, d0.x) * r;
        Vec2 b = p + side * Vec2(-d1.y, d1.x) * r;
        float denom = Cross(d0, d1);
        // Where the two shifted edges meet. For the square (0,0), (10,0), (10,10), (0,10) and r =
        // 2, corner (10,0) gives a = (10,2), b = (8,0), denom = 1 and a cross product of -2, so
        // the new corner is (8,2). Nearly parallel edges have no usable crossing, so the shifted
        // point itself is taken.
        out[i] = std::abs(denom) < 1e-6f ? a : a + d0 * (Cross(b - a, d1) / denom);
    }
    // An edge that shrank to nothing or turned round means the radius was too large. The 10-pixel
    // square with r = 5 collapses to one point, its edges have length zero, and the test fails.
    for (size_t i = 0; i < n; ++i)
        if (glm::dot(out[(i + 1) % n] - out[i], points[(i + 1) % n] - points[i]) <= 0.f) return false;
    points = std::move(out);
    return true;
}

Vec4 Fade(Vec4 c, float alpha) {
    c.a *= alpha;
    return c;
}

// A length given as a fraction of the widget's shorter side, in pixels (0 for nonsense).
float Length(float fraction, float side) {
    return std::isfinite(fraction) ? std::max(fraction, 0.f) * side : 0.f;
}

// Degrees anticlockwise to radians (0 for nonsense).
float Turn(float degrees) {
    return glm::radians(std::isfinite(degrees) ? degrees : 0.f);
}

// Particles drawn in one UI system at most (a glow has a few dozen).
constexpr int kMaxUiParticles = 400;

ShapeLayer Layer(ShapeKind kind, Vec2 half, float alpha, float softness) {
    ShapeLayer l;
    l.kind = kind;
    l.halfSize = half;
    l.fill = Vec4(1.f, 1.f, 1.f, alpha);
    l.softness = softness;
    return l;
}

// The vector layers that stand for a particle look in the UI (white, tinted by the particle).
const std::vector<ShapeLayer>& ParticleLayers(engine::ParticleShape shape) {
    // Each look is built once, on first use. Sizes are fractions of the particle's size, so a half
    // size of 0.5 fills it exactly.
    static const std::vector<ShapeLayer> kStar = [] {
        ShapeLayer star = Layer(ShapeKind::Star, Vec2(0.5f), 1.f, 0.04f);
        star.inner = 0.45f;
        return std::vector<ShapeLayer>{Layer(ShapeKind::Ellipse, Vec2(0.22f), 0.35f, 0.25f), star};
    }();
    static const std::vector<ShapeLayer> kRing = [] {
        ShapeLayer ring = Layer(ShapeKind::Ring, Vec2(0.5f), 1.f, 0.03f);
        ring.thickness = 0.08f;
        return std::vector<ShapeLayer>{Layer(ShapeKind::Ellipse, Vec2(0.44f), 0.15f, 0.f), ring};
    }();
    static const std::vector<ShapeLayer> kGlow{Layer(ShapeKind::Ellipse, Vec2(0.2f), 0.8f, 0.3f)};
    // The line runs along the y axis, which PaintParticles turns to the direction of motion. A
    // particle 10 pixels wide and 40 long gets ends at y = -16 and 16 and a band 6 pixels wide,
    // 0.6 of the shorter side.
    static const std::vector<ShapeLayer> kLine = [] {
        ShapeLayer line = Layer(ShapeKind::Line, Vec2(0.5f), 1.f, 0.2f);
        line.vertices = {Vec2(0.f, -0.4f), Vec2(0.f, 0.4f)};
        line.thickness = 0.6f;
        return std::vector<ShapeLayer>{line};
    }();
    // The looks that leave the switch by break, and a value outside the list, share the plain
    // glow.
    switch (shape) {
        case engine::ParticleShape::Star:
            return kStar;
        case engine::ParticleShape::Ring:
            return kRing;
        case engine::ParticleShape::Spark:
        case engine::ParticleShape::Streak:
        case engine::ParticleShape::Bolt:
            return kLine;
        case engine::ParticleShape::Puff:
        case engine::ParticleShape::Glow:
        case engine::ParticleShape::Flash:
            break;
    }
    return kGlow;
}

}  // namespace

// Turns the point about the layer's centre, then moves it there, so shape points have to be given
// relative to that centre. Unrotated layers skip the sine and cosine.
Vec2 UiPainter::Place::ToWidget(const Vec2& p) const {
    return center + (rotation == 0.f ? p : Rotate(p, rotation));
}

// Resets the glyph count and keeps whether text may be drawn. A framebuffer 1600 wide on a screen
// 800 wide gives a scale of 2; the lower limit of 1 avoids a division by zero while the screen has
// no size.
void UiPainter::Begin(int width, int height, bool text) {
    // Widgets are placed in screen pixels; the framebuffer may have more (or fewer) of them.
    framebufferScale_ =
        Vec2(static_cast<float>(width) / static_cast<float>(std::max(engine::Screen::width, 1)),
             static_cast<float>(height) / static_cast<float>(std::max(engine::Screen::height, 1)));
    text_ = text;
    glyphs_ = 0;
}

bool UiPainter::FrameOf(const engine::UIWidget& widget, Frame* frame) const {
    // The mapping ScreenCorners() applies, kept as an origin and two axes.
    const engine::Node* n = widget.node();
    // The axes are measured by mapping the points (0,0), (1,0) and (0,1), so rotation and scale
    // from the nodes above are included. Their lengths become `unit`, framebuffer pixels per
    // widget unit, and the axes themselves are normalised.
    Vec2 origin = engine::UIRoot::LocalToWorld(n, Vec2(0.f));
    Vec2 ax = (engine::UIRoot::LocalToWorld(n, Vec2(1.f, 0.f)) - origin) * framebufferScale_;
    Vec2 ay = (engine::UIRoot::LocalToWorld(n, Vec2(0.f, 1.f)) - origin) * framebufferScale_;
    float ux = glm::length(ax), uy = glm::length(ay);
    // Written as a negated "greater than" so that NaN lengths are refused along with widgets
    // scaled to nothing. `frame` is not touched in that case.
    if (!(ux > 1e-5f) || !(uy > 1e-5f) || !Finite(origin)) return false;
    frame->origin = engine::UIRoot::WorldToScreen(origin) * framebufferScale_;
    frame->axisX = ax / ux;
    frame->axisY = ay / uy;
    frame->unit = Vec2(ux, uy);
    return true;
}

// Labels are handled first and return; a widget that is neither a label nor a sprite draws
// nothing. For a partly filled sprite the fill limits are put into a style that every layer's quad
// then starts from.
void UiPainter::Paint(const engine::UIWidget& widget) {
    Frame frame;
    if (!FrameOf(widget, &frame)) return;
    if (const auto* label = dynamic_cast<const engine::UILabel*>(&widget)) {
        PaintLabel(*label, frame);
        PaintCaret(*label, frame);
        return;
    }
    const auto* sprite = dynamic_cast<const engine::UISprite*>(&widget);
    if (!sprite) return;
    UiQuadStyle clip;
    if (const auto* clipped = dynamic_cast<const engine::UIClippedSprite*>(sprite)) {
        // An empty fill draws nothing, and a full one keeps the default style, so it draws exactly
        // like an ordinary sprite.
        float f = clipped->ClampedFill();
        if (f <= 0.f) return;
        if (f < 1.f) {
            if (clipped->fillDirection == engine::UIFillDirection::Radial360) {
                clip.clipMode =
                    clipped->invert ? shaders::kUiClipRadialAnticlockwise : shaders::kUiClipRadialClockwise;
                clip.fillAmount = f;
            } else {
                // Only the moving edge of the fill cuts, so glows past the other sides stay.
                engine::UIRect r = clipped->FilledLocalRect();
                // Order is min x, min y, max x, max y, in widget pixels. A plain fill pulls in the
                // right or top side, an inverted one the left or bottom side; the other three stay
                // a million pixels away.
                Vec4 rect(-kFar, -kFar, kFar, kFar);
                if (clipped->fillDirection == engine::UIFillDirection::Horizontal) {
                    if (clipped->invert)
                        rect.x = r.min.x * frame.unit.x;
                    else
                        rect.z = r.max.x * frame.unit.x;
                } else {
                    if (clipped->invert)
                        rect.y = r.min.y * frame.unit.y;
                    else
                        rect.w = r.max.y * frame.unit.y;
                }
                clip.clipMode = shaders::kUiClipRect;
                clip.clipRect = rect;
            }
        }
    }
    PaintSprite(*sprite, frame, clip);
}

// Draws a particle system as flat sprites: each particle becomes a small widget of its own, with a
// frame built from its position and either its motion or its rotation. The x and y of the position
// are taken as UI world coordinates. The scratch list is cleared and reused between calls.
void UiPainter::PaintParticles(const engine::ParticleSystem& system) {
    particles_.clear();
    if (system.Evaluate(particles_, kMaxUiParticles) == 0) return;
    const float panelAlpha = engine::UIPanel::AlphaAbove(system.node());
    if (!(panelAlpha > 0.f)) return;
    const engine::ParticleEmitter& e = system.emitter;
    const std::vector<ShapeLayer>& layers = ParticleLayers(e.shape);
    // Looks made of a line follow the motion whatever the emitter's facing says, since their shape
    // has a direction only along y.
    const bool alongMotion =
        e.facing == engine::ParticleFacing::Velocity || layers.front().kind == ShapeKind::Line;
    const UiQuadStyle clip;
    for (const engine::ParticleState& p : particles_) {
        const Vec4 tint = Fade(p.color, panelAlpha);
        if (!(tint.a > 0.f)) continue;
        const Vec2 world(p.position.x, p.position.y);
        if (!Finite(world)) continue;
        Frame frame;
        frame.origin = engine::UIRoot::WorldToScreen(world) * framebufferScale_;
        if (alongMotion) {
            const Vec2 v(p.velocity.x, p.velocity.y);
            const float speed = glm::length(v);
            // A particle that hardly moves has no direction, so it stands upright instead of
            // dividing by a speed near zero.
            frame.axisY = speed > 1e-4f && Finite(v) ? v / speed : Vec2(0.f, 1.f);
            // A quarter turn clockwise from axisY: (0,1) gives (1,0). This keeps the same
            // handedness as the rotated branch below, so shapes are not mirrored.
            frame.axisX = Vec2(frame.axisY.y, -frame.axisY.x);
        } else {
            const float c = std::cos(p.rotation), s = std::sin(p.rotation);
            frame.axisX = Vec2(c, s);
            frame.axisY = Vec2(-s, c);
        }
        frame.unit = framebufferScale_;
        // The stretched length is never less than the width, so a slow or short streak does not
        // become flatter than it is wide.
        const float length = alongMotion ? std::max(p.length, p.size) : p.size;
        const Vec2 sizePx = Vec2(p.size, length) * framebufferScale_;
        // Particles half a pixel or less in either direction are skipped, and so are sizes that
        // are NaN or infinite.
        if (!(sizePx.x > 0.5f) || !(sizePx.y > 0.5f) || !Finite(sizePx)) continue;
        for (const ShapeLayer& layer : layers) PaintLayer(layer, "particle", frame, sizePx, tint, clip);
    }
}

// A negative size counts as its absolute value, so it does not mirror the sprite. Layers are added
// in list order, which puts later ones over earlier ones.
void UiPainter::PaintSprite(const engine::UISprite& sprite, const Frame& frame, const UiQuadStyle& clip) {
    const engine::SpriteShape* shape = engine::SpriteLibrary::Instance().FindOrWarn(sprite.spriteName);
    if (!shape) return;
    Vec2 sizePx = glm::abs(sprite.size) * frame.unit;
    if (!(sizePx.x > 0.f) || !(sizePx.y > 0.f)) return;
    const Vec4 tint = sprite.FinalColor();
    for (const ShapeLayer& layer : shape->layers)
        PaintLayer(layer, sprite.spriteName, frame, sizePx, tint, clip);
}

// Converts one layer from fractions of the widget to pixels and adds its quad. Centres, half sizes
// and corners scale with width and height separately, while outline, softness, radius and
// thickness use the shorter side, so they stay even on a stretched widget.
void UiPainter::PaintLayer(const ShapeLayer& layer, const std::string& sprite, const Frame& frame,
                           Vec2 sizePx, const Vec4& tint, const UiQuadStyle& clip) {
    if (!Finite(layer.center) || !Finite(layer.halfSize)) {
        WarnOnce(sprite, "has a layer with a centre or size that is not a number");
        return;
    }
    // The tint's alpha fades every layer, its colour only the tinted ones. With tint (1, 0, 0,
    // 0.5), the colour (0.5, 1, 1, 0.8) becomes (0.5, 0, 0, 0.4) when tinted and (0.5, 1, 1, 0.4)
    // when not.
    auto paint = [&](Vec4 c) {
        if (layer.tinted) c = Vec4(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a);
        return Fade(c, tint.a);
    };
    const float side = std::min(sizePx.x, sizePx.y);
    UiQuadStyle q = clip;
    q.fill = paint(layer.fill);
    // Set without a gradient too: the style's default is opaque white, and AddQuad looks at this
    // alpha when it decides whether the quad is invisible.
    q.fillBottom = paint(layer.gradient ? layer.fillBottom : layer.fill);
    q.outline = paint(layer.outline);
    q.outlineWidth = Length(layer.outlineWidth, side);
    q.softness = Length(layer.softness, side);
    if (layer.kind == ShapeKind::Text) {
        TextStyle style;
        style.fill = q.fill;
        style.fillBottom = q.fillBottom;
        style.gradient = layer.gradient;
        style.outline = q.outline;
        style.outlineWidth = q.outlineWidth;
        style.softness = q.softness;
        PaintShapeText(layer, frame, sizePx, style, clip);
        return;
    }
    const Place place{layer.center * sizePx, Turn(layer.rotation)};
    Vec2 lo, hi;
    const bool ok = layer.kind == ShapeKind::Polygon || layer.kind == ShapeKind::Line
                        ? CornerShape(layer, sprite, sizePx, place, &q, &lo, &hi)
                        : BoxShape(layer, sizePx, &q, &lo, &hi);
    if (!ok) return;
    // The gradient spans the shape's own bounds, before room is added for the edge, and is
    // measured in the shape's frame, so it turns with the layer.
    if (layer.gradient) {
        q.gradient = true;
        q.gradientTop = hi.y;
        q.gradientBottom = lo.y;
    }
    // Only softness and anti-aliasing reach past the shape. The outline lies inside the edge, as
    // outlineOutside stays false here, so it needs no room.
    const Vec2 room(q.softness + kEdgeRoom);
    AddBox(frame, place, lo - room, hi + room, q);
}

// Fills in the kinds described by a centre and half size, with bounds symmetric about the layer's
// centre. False means there is nothing to draw, for example a ring without thickness or sweep.
bool UiPainter::BoxShape(const ShapeLayer& layer, Vec2 sizePx, UiQuadStyle* q, Vec2* lo, Vec2* hi) {
    const Vec2 half = glm::abs(layer.halfSize * sizePx);
    if (!(half.x > 0.f) || !(half.y > 0.f)) return false;
    const float side = std::min(sizePx.x, sizePx.y);
    q->half = half;
    *lo = -half;
    *hi = half;
    switch (layer.kind) {
        case ShapeKind::RoundRect:
            q->kind = shaders::kUiRoundRect;
            // The radius cannot exceed the shorter half side. A layer filling an 80 by 20 widget
            // has half sizes 40 and 10, so a radius of 0.75 (15 pixels) is cut to 10 and the ends
            // become half circles.
            q->radius = std::min(Length(layer.radius, side), std::min(half.x, half.y));
            return true;
        case ShapeKind::Ellipse:
            q->kind = shaders::kUiEllipse;
            return true;
        case ShapeKind::Ring: {
            q->kind = shaders::kUiRing;
            q->thickness = std::min(Length(layer.thickness, side), std::min(half.x, half.y));
            const float sweep = std::isfinite(layer.sweep) ? std::clamp(layer.sweep, 0.f, 360.f) : 360.f;
            if (q->thickness <= 0.f || sweep <= 0.f) return false;
            q->startAngle = Turn(layer.startAngle);
            q->sweep = glm::radians(sweep);
            // The arc's middle direction and half angle, as the shader's wedge takes them.
            const float mid = q->startAngle + q->sweep * 0.5f;
            // A start of 90 degrees and a sweep of 180 give a middle of 180 and a half angle of
            // 90, so poly[0] is (-1, 0) and poly[1] is (0, 1).
            q->poly[0] = Vec2(std::cos(mid), std::sin(mid));
            q->poly[1] = Vec2(std::cos(q->sweep * 0.5f), std::sin(q->sweep * 0.5f));
            return true;
        }
        case ShapeKind::Star: {
            q->kind = shaders::kUiStar;
            q->count = static_cast<float>(std::clamp(layer.points, 2, 64));
            q->inner = std::isfinite(layer.inner) ? std::clamp(layer.inner, 0.02f, 1.f) : 0.5f;
            // The turn from one corner to the next (a tip and a notch per point).
            const float step = glm::pi<float>() / q->count;
            // Five points give a step of 36 degrees and the pair (0.809, 0.588). The limit of 2 to
            // 64 points above also keeps the division away from zero.
            q->poly[0] = Vec2(std::cos(step), std::sin(step));
            return true;
        }
        default:
            return false;
    }
}

// Handles polygons and lines, whose corners are fractions of the widget measured from its middle.
// Subtracting the layer's centre makes them relative to the point it turns about: on a 100 by 50
// widget with centre (0.2, 0), corner (0.5, 0.5) becomes (50, 25) - (20, 0) = (30, 25).
bool UiPainter::CornerShape(const ShapeLayer& layer, const std::string& sprite, Vec2 sizePx,
                            const Place& place, UiQuadStyle* q, Vec2* lo, Vec2* hi) {
    const bool line = layer.kind == ShapeKind::Line;
    // The upper limit protects the fixed array of eight points that the last loop writes to. A
    // line uses its first two points and ignores further ones.
    if (layer.vertices.size() < (line ? 2u : 3u) || (!line && layer.vertices.size() > q->poly.size())) {
        WarnOnce(sprite, line ? "has a line without two ends" : "has a polygon without 3 to 8 corners");
        return false;
    }
    for (const Vec2& v : layer.vertices) {
        if (!Finite(v)) {
            WarnOnce(sprite, "has a corner that is not a number");
            return false;
        }
    }
    const float side = std::min(sizePx.x, sizePx.y);
    std::vector<Vec2> points;
    if (line) {
        points = {layer.vertices[0] * sizePx - place.center, layer.vertices[1] * sizePx - place.center};
        q->kind = shaders::kUiLine;
        q->thickness = Length(layer.thickness, side);
        if (q->thickness <= 0.f) return false;
    } else {
        // Repeated corners would give edges without a direction.
        for (const Vec2& v : layer.vertices) {
            Vec2 p = v * sizePx - place.center;
            if (points.empty() || glm::distance(points.back(), p) > 1e-3f) points.push_back(p);
        }
        // An outline closed by repeating its first corner loses the copy: a square given as five
        // points is counted as four.
        if (points.size() > 3 && glm::distance(points.back(), points.front()) < 1e-3f) points.pop_back();
        if (points.size() < 3) return false;
        q->kind = shaders::kUiPolygon;
        q->count = static_cast<float>(points.size());
    }
    *lo = Vec2(kFar);
    *hi = Vec2(-kFar);
    // The bounds come from the original corners, before they may be replaced by inset ones. Taken
    // afterwards, the box would be too small by the radius and cut the rounded shape off.
    for (const Vec2& p : points) {
        *lo = glm::min(*lo, p);
        *hi = glm::max(*hi, p);
    }
    if (line) {
        *lo -= Vec2(q->thickness * 0.5f);
        *hi += Vec2(q->thickness * 0.5f);
    } else {
        // Rounded corners: the polygon moved in by the radius, its distance taken less the radius.
        float r = std::min(Length(layer.radius, side), 0.5f * std::min(hi->x - lo->x, hi->y - lo->y));
        std::vector<Vec2> inner = points;
        // A radius the polygon cannot take is halved until it fits: 8, 4, 2 and so on. Once it is
        // down to 0.25 or less the loop ends and the corners stay sharp.
        while (r > kSmallestRadius && !Inset(inner, r)) {
            r *= 0.5f;
            inner = points;
        }
        if (r > kSmallestRadius) {
            q->radius = r;
            points = std::move(inner);
        }
    }
    for (size_t i = 0; i < points.size(); ++i) q->poly[i] = points[i];
    return true;
}

// The layer's full height is the line height. The text is laid out centred and then scaled down
// evenly if it is too wide; it is not scaled up.
void UiPainter::PaintShapeText(const ShapeLayer& layer, const Frame& frame, Vec2 sizePx,
                               const TextStyle& style, const UiQuadStyle& clip) {
    if (!text_ || layer.text.empty()) return;
    const Vec2 half = glm::abs(layer.halfSize * sizePx);
    const float lineHeight = half.y * 2.f;
    if (!(lineHeight > 0.f)) return;
    engine::TextLayout layout =
        engine::TextMetrics::Instance().Layout(layer.text, lineHeight, engine::TextAlignment::Center);
    float scale = 1.f;
    // Text 300 pixels wide in a layer with half width 100 gets the scale 200 / 300, about 0.67. A
    // layer of zero width sets no limit.
    if (half.x > 0.f && layout.size.x > half.x * 2.f) scale = half.x * 2.f / layout.size.x;
    Place place{layer.center * sizePx, Turn(layer.rotation)};
    TextStyle s = style;
    // These are widget-frame heights, hence the layer's centre is added. The gradient runs once
    // over the whole block of text, not anew in each glyph.
    s.gradientTop = place.center.y + layout.size.y * scale * 0.5f;
    s.gradientBottom = place.center.y - layout.size.y * scale * 0.5f;
    PaintGlyphs(layout, Vec2(scale), frame, place, s, clip);
}

void UiPainter::PaintLabel(const engine::UILabel& label, const Frame& frame) {
    if (!text_ || label.text.empty()) return;
    const Vec4 color = label.FinalColor();
    TextStyle style;
    style.fill = color;
    if (label.outline && label.outlineWidth > 0.f) {
        // The outline fades with the label, whatever the text colour's own alpha.
        float fade = label.color.a > 0.f ? color.a / label.color.a : 0.f;
        // Dividing the final alpha by the label's own leaves the fade that came from elsewhere:
        // 0.25 over 0.5 gives 0.5. A label whose own alpha is zero gets a fade of 0, which hides
        // its outline too.
        style.outline = Fade(label.outlineColor, fade);
        style.outlineWidth = label.outlineWidth * frame.unit.y;
    }
    PaintGlyphs(label.Layout(), frame.unit, frame, Place{}, style, UiQuadStyle{});
}

// Draws only for the label of the selected, active text input. It does not depend on the text flag
// or on the label having text, so an empty field still shows where typing starts.
void UiPainter::PaintCaret(const engine::UILabel& label, const Frame& frame) {
    const engine::UITextInput* input = engine::UITextInput::Selection();
    if (!input || input->label != &label || !input->IsActiveAndEnabled()) return;
    // The cycle lasts one second: at 12.3 the remainder is 0.3 and the caret shows, at 12.7 it is
    // hidden.
    if (std::fmod(engine::Time::realtimeSinceStartup, kCaretBlink * 2.f) >= kCaretBlink) return;
    const engine::TextLayout& layout = label.Layout();
    float x = 0.f;
    // Without lines the caret is centred on the widget's origin. An ascent of 30 and a descent of
    // -10 give a baseline of -10, so it spans -20 to 20.
    float baseline = -(layout.ascent + layout.descent) * 0.5f;
    if (!layout.lines.empty()) {
        x = layout.lines.back().x + layout.lines.back().width;
        baseline = layout.lines.back().baseline;
    }
    // Seven hundredths of the font size, but at least 1.5 pixels: size 40 at one pixel per unit
    // gives 2.8, size 20 would give 1.4 and is raised to 1.5.
    const float width = std::max(1.5f, label.fontSize * frame.unit.x * 0.07f);
    Vec2 lo(x * frame.unit.x + 1.f, (baseline + layout.descent) * frame.unit.y);
    Vec2 hi(lo.x + width, (baseline + layout.ascent) * frame.unit.y);
    UiQuadStyle q;
    q.kind = shaders::kUiRoundRect;
    q.half = (hi - lo) * 0.5f;
    q.fill = label.FinalColor();
    Place place{(lo + hi) * 0.5f, 0.f};
    AddBox(frame, place, -q.half - Vec2(kEdgeRoom), q.half + Vec2(kEdgeRoom), q);
}

// Shared by labels and text layers. `scale` turns layout units into pixels, and `place` then
// positions the block in the widget. Glyphs are baked at one size, so sizes taken from the atlas
// are converted with the factors below.
void UiPainter::PaintGlyphs(const engine::TextLayout& layout, Vec2 scale, const Frame& frame,
                            const Place& place, const TextStyle& style, const UiQuadStyle& clip) {
    if (!(layout.fontSize > 0.f)) return;
    // Layout units per baked pixel, and pixels per baked pixel on screen.
    const float k = layout.fontSize / TextAtlas::kBakeSize;
    // Font size 24 gives k = 0.5; at a scale of 2 that is 1 pixel per baked pixel and a reach of
    // 8.
    const float pixelsPerBaked = k * scale.y;
    const float reach = TextAtlas::kPadding * pixelsPerBaked;
    UiQuadStyle q = clip;
    q.kind = shaders::kUiGlyph;
    // The pixels spanned by the whole stored range of 0 to 255: at 20 steps per baked pixel that
    // is 12.75, times the screen factor.
    q.half = Vec2(255.f / TextAtlas::kStepsPerPixel * pixelsPerBaked, 0.f);
    q.fill = style.fill;
    q.outline = style.outline;
    q.outlineOutside = true;
    // The distance field ends at `reach`, so outline and softness together have to stay a pixel
    // short of it or the quad's border would cut them. With a reach of 8, an outline of 5 leaves
    // at most 2 for softness.
    q.outlineWidth = std::clamp(style.outlineWidth, 0.f, std::max(reach - 1.f, 0.f));
    q.softness = std::clamp(style.softness, 0.f, std::max(reach - 1.f - q.outlineWidth, 0.f));
    q.gradient = style.gradient;
    q.fillBottom = style.fillBottom;
    q.gradientTop = style.gradientTop;
    q.gradientBottom = style.gradientBottom;
    // For glyphs the shape-frame point is a place in the atlas, so its y says nothing about height
    // in the text; the widget frame does.
    q.gradientInWidgetFrame = true;
    for (const engine::TextLine& line : layout.lines) {
        for (const engine::GlyphPlacement& g : line.glyphs) {
            if (g.codepoint < 0x20 || g.codepoint == 0x7F) continue;
            // May bake the glyph right now, so the atlas has to be uploaded after painting and
            // before the batch is drawn. A glyph that cannot be had, or an empty one such as a
            // space, adds no quad.
            const AtlasGlyph* a = atlas_.Glyph(g.glyphIndex, g.font);
            if (!a || a->width <= 0 || a->height <= 0) continue;
            const float x0 = line.x + g.x + a->xOffset * k;
            const float x1 = x0 + a->width * k;
            // Atlas offsets run downwards and layout runs upwards, hence the minus. With baseline
            // 0, k = 0.5, an offset of -30 and a height of 40, the top is at 15 and the bottom at
            // -5.
            const float top = line.baseline - a->yOffset * k;
            const float bottom = top - a->height * k;
            const Vec2 p[4] = {Vec2(x0, bottom) * scale, Vec2(x0, top) * scale, Vec2(x1, top) * scale,
                               Vec2(x1, bottom) * scale};
            // Kept in atlas pixels rather than fractions of its size: the atlas may grow taller
            // while later glyphs are baked, and quads already in the batch stay right because no
            // glyph moves.
            const float ax0 = static_cast<float>(a->x), ax1 = static_cast<float>(a->x + a->width);
            const float ay0 = static_cast<float>(a->y), ay1 = static_cast<float>(a->y + a->height);
            const Vec2 uv[4] = {Vec2(ax0, ay1), Vec2(ax0, ay0), Vec2(ax1, ay0), Vec2(ax1, ay1)};
            std::array<UiCorner, 4> corners;
            for (int i = 0; i < 4; ++i) {
                corners[i].widget = place.ToWidget(p[i]);
                corners[i].pos = frame.ToPixels(corners[i].widget);
                corners[i].coord = uv[i];
            }
            // Counts just the glyphs the batch kept, not those it dropped as clipped or invisible.
            if (batch_.AddQuad(corners, q)) ++glyphs_;
        }
    }
}

// Adds a rectangle given in the shape's frame. The corners go bottom-left, top-left, top-right,
// bottom-right, as AddQuad expects. `coord` stays unturned so the shape is evaluated upright,
// while `widget` and `pos` carry the layer's turn and position.
void UiPainter::AddBox(const Frame& frame, const Place& place, Vec2 lo, Vec2 hi, const UiQuadStyle& style) {
    const Vec2 p[4] = {lo, Vec2(lo.x, hi.y), hi, Vec2(hi.x, lo.y)};
    std::array<UiCorner, 4> corners;
    for (int i = 0; i < 4; ++i) {
        corners[i].coord = p[i];
        corners[i].widget = place.ToWidget(p[i]);
        corners[i].pos = frame.ToPixels(corners[i].widget);
    }
    batch_.AddQuad(corners, style);
}

// Layers are painted again and again, so each pair of sprite and reason is remembered and logged
// once. The line break keeps the two parts of the key apart.
void UiPainter::WarnOnce(const std::string& sprite, const std::string& why) {
    if (!warned_.insert(sprite + "\n" + why).second) return;
    engine::Log::Warning("UI: sprite \"" + sprite + "\" " + why + "; that layer is not drawn");
}

}  // namespace render
