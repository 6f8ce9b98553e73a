/*
 * Provides the building blocks from which the sprites are composed. Primitive makers create one
 * layer, modifiers take a layer by value and return the changed copy, and group functions move,
 * shadow or combine whole lists; Shape wraps the final list. Modifiers can therefore be nested
 * freely and leave the caller's layer alone, but the later of two that set the same field wins.
 * Polygons and strokes store points in absolute coordinates beside their centre, so code that
 * moves a layer has to move both.
 */
#include "game/models/sprites/SpriteKit.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game::sprites {

using namespace palette;
using namespace measure;
using engine::Vec3;

namespace {

ShapeLayer Make(engine::ShapeKind kind, Vec2 center, Vec2 half, Vec4 fill) {
    ShapeLayer l;
    l.kind = kind;
    l.center = center;
    l.halfSize = half;
    l.fill = fill;
    // Both ends of the gradient start out equal, so a layer is one flat colour until Shaded
    // changes it.
    l.fillBottom = fill;
    return l;
}

// A convex polygon pushed out by `by` along each edge's normal (mitred corners).
std::vector<Vec2> Offset(const std::vector<Vec2>& v, float by) {
    const size_t n = v.size();
    // Fewer than three points enclose no area and have no outward side, so they come back
    // unchanged.
    if (n < 3) return v;
    float area = 0.f;
    for (size_t i = 0; i < n; ++i) {
        const Vec2& a = v[i];
        const Vec2& b = v[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    // `area` is twice the signed area, and only its sign matters: positive for counter-clockwise
    // points. It lets callers list corners in either direction and still have the normals point
    // outward.
    const float side = area >= 0.f ? 1.f : -1.f;
    auto normal = [&](const Vec2& a, const Vec2& b) {
        Vec2 d = b - a;
        // The lower limit prevents a division by zero when two neighbouring points coincide.
        const float len = std::max(1e-6f, std::sqrt(d.x * d.x + d.y * d.y));
        return Vec2(d.y, -d.x) * (side / len);
    };
    std::vector<Vec2> out(n);
    for (size_t i = 0; i < n; ++i) {
        const Vec2 n0 = normal(v[(i + n - 1) % n], v[i]);
        const Vec2 n1 = normal(v[i], v[(i + 1) % n]);
        // At a right angle the normals' dot product is 0, so the corner moves by `by` along both
        // normals. On a straight run it is 1, and halving the doubled normal gives exactly `by`.
        // The floor of 0.25 stops very sharp corners from shooting far out.
        const float denom = std::max(0.25f, 1.f + n0.x * n1.x + n0.y * n1.y);
        out[i] = v[i] + (n0 + n1) * (by / denom);
    }
    return out;
}

}  // namespace

ShapeLayer Box(Vec2 center, Vec2 half, float radius, Vec4 fill) {
    ShapeLayer l = Make(engine::ShapeKind::RoundRect, center, half, fill);
    l.radius = radius;
    return l;
}

ShapeLayer Oval(Vec2 center, Vec2 half, Vec4 fill) {
    return Make(engine::ShapeKind::Ellipse, center, half, fill);
}

ShapeLayer Disc(Vec2 center, float r, Vec4 fill) {
    return Oval(center, Vec2(r), fill);
}

ShapeLayer Band(Vec2 center, float r, float thickness, Vec4 fill, float start, float sweep) {
    ShapeLayer l = Make(engine::ShapeKind::Ring, center, Vec2(r), fill);
    l.thickness = thickness;
    l.startAngle = start;
    l.sweep = sweep;
    return l;
}

ShapeLayer Spikes(Vec2 center, float r, int points, float inner, Vec4 fill) {
    ShapeLayer l = Make(engine::ShapeKind::Star, center, Vec2(r), fill);
    l.points = points;
    l.inner = inner;
    return l;
}

ShapeLayer Poly(std::vector<Vec2> points, Vec4 fill, float radius) {
    // Starts inverted so that the first point sets both limits; at least one point is expected.
    // Points from x -0.36 to -0.12 give centre -0.24 and half width 0.12.
    Vec2 lo(1e9f);
    Vec2 hi(-1e9f);
    for (const Vec2& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    ShapeLayer l = Make(engine::ShapeKind::Polygon, (lo + hi) * 0.5f, (hi - lo) * 0.5f, fill);
    l.vertices = std::move(points);
    l.radius = radius;
    return l;
}

ShapeLayer Stroke(Vec2 from, Vec2 to, float thickness, Vec4 fill) {
    // The box comes from the end points alone and leaves out the thickness, so an upright stroke
    // has half width 0.
    ShapeLayer l = Make(engine::ShapeKind::Line, (from + to) * 0.5f, glm::abs(to - from) * 0.5f, fill);
    l.vertices = {from, to};
    l.thickness = thickness;
    return l;
}

ShapeLayer Words(const std::string& text, Vec2 center, Vec2 half, Vec4 fill) {
    ShapeLayer l = Make(engine::ShapeKind::Text, center, half, fill);
    l.text = text;
    return l;
}

ShapeLayer Outlined(ShapeLayer layer, float width, Vec4 color) {
    layer.outline = color;
    layer.outlineWidth = width;
    return layer;
}

ShapeLayer Shaded(ShapeLayer layer, Vec4 top, Vec4 bottom) {
    layer.gradient = true;
    layer.fill = top;
    layer.fillBottom = bottom;
    return layer;
}

ShapeLayer Shaded(ShapeLayer layer) {
    const Vec4 base = layer.fill;
    return Shaded(std::move(layer), Lighter(base, 0.35f), base);
}

ShapeLayer Turned(ShapeLayer layer, float degrees) {
    // Adds to the present angle, so repeated turns accumulate. The stored points stay where they
    // are; Rotated is the one that turns those.
    layer.rotation += degrees;
    return layer;
}

ShapeLayer Softened(ShapeLayer layer, float softness) {
    layer.softness = softness;
    return layer;
}

ShapeLayer Untinted(ShapeLayer layer) {
    layer.tinted = false;
    return layer;
}

ShapeLayer Grown(ShapeLayer layer, float by) {
    using engine::ShapeKind;
    switch (layer.kind) {
        case ShapeKind::RoundRect:
            layer.halfSize += Vec2(by);
            layer.radius += by;
            break;
        case ShapeKind::Ellipse:
        case ShapeKind::Star:
            layer.halfSize += Vec2(by);
            break;
        case ShapeKind::Ring:
            layer.halfSize += Vec2(by);
            // Twice `by`, because the ring grows on both edges. With outer radius 0.4, thickness
            // 0.1 and `by` 0.02 it becomes 0.42 and 0.14, so the inner edge moves from 0.3 to
            // 0.28.
            layer.thickness += 2.f * by;
            break;
        case ShapeKind::Polygon:
            layer.vertices = Offset(layer.vertices, by);
            layer.halfSize += Vec2(by);
            break;
        case ShapeKind::Line:
            layer.thickness += 2.f * by;
            break;
        case ShapeKind::Text:
            // Letters have no outline geometry here to push out, so a wider outline stands in for
            // growth.
            layer.outlineWidth += by;
            break;
    }
    return layer;
}

ShapeLayer ShadowOf(ShapeLayer layer, float drop) {
    layer.center.y -= drop;
    for (Vec2& v : layer.vertices) v.y -= drop;
    layer.fill = kShadow;
    layer.fillBottom = kShadow;
    layer.gradient = false;
    // A word keeps its outline, recoloured, so the shadow is as heavy as the outlined letters.
    // Other kinds lose theirs.
    if (layer.kind == engine::ShapeKind::Text) {
        layer.outline = kShadow;
    } else {
        layer.outlineWidth = 0.f;
    }
    // A layer that is already softer than the usual shadow keeps its own softness.
    layer.softness = std::max(layer.softness, kShadowSoft);
    layer.tinted = false;
    return layer;
}

Vec4 Lighter(Vec4 color, float amount) {
    return Vec4(glm::mix(Vec3(color), Vec3(1.f), amount), color.a);
}

Vec4 Darker(Vec4 color, float amount) {
    // Mixes towards navy, not black, so shades stay in tune with the outlines. Alpha is left as it
    // was.
    return Vec4(glm::mix(Vec3(color), Vec3(kNavy), amount), color.a);
}

Vec4 Alpha(Vec4 color, float alpha) {
    color.a = alpha;
    return color;
}

Layers Placed(Layers layers, Vec2 at, float scale) {
    for (ShapeLayer& l : layers) {
        // Scales about the origin first and then shifts: a centre at 0.1 with scale 0.5 and `at`
        // 0.2 lands on 0.25. Angles and point counts stay the same.
        l.center = at + l.center * scale;
        l.halfSize *= scale;
        l.radius *= scale;
        l.thickness *= scale;
        // Outlines shrink with the picture, which is why callers that want a fixed line weight
        // divide by the scale beforehand.
        l.outlineWidth *= scale;
        l.softness *= scale;
        for (Vec2& v : l.vertices) v = at + v * scale;
    }
    return layers;
}

Layers Rotated(Layers layers, float degrees) {
    const float a = glm::radians(degrees);
    const float cs = std::cos(a);
    const float sn = std::sin(a);
    auto turn = [&](Vec2 p) { return Vec2(p.x * cs - p.y * sn, p.x * sn + p.y * cs); };
    for (ShapeLayer& l : layers) {
        // Turns about the origin and not about each layer's own centre, so the group keeps its
        // arrangement.
        l.center = turn(l.center);
        for (Vec2& v : l.vertices) v = turn(v);
        // Polygons and strokes are placed by their points, arcs by their start; the other kinds
        // turn about their centre.
        if (l.kind == engine::ShapeKind::Ring)
            l.startAngle += degrees;
        else if (l.kind != engine::ShapeKind::Polygon && l.kind != engine::ShapeKind::Line)
            l.rotation += degrees;
    }
    return layers;
}

void Append(Layers& layers, const Layers& more) {
    // `more` must be a different list from `layers`, since a vector cannot insert a range of
    // itself.
    layers.insert(layers.end(), more.begin(), more.end());
}

Layers WithShadow(Layers glyph, int count) {
    Layers out;
    // Limits the count to the layers present; zero or less adds no shadow.
    count = std::min<int>(count, static_cast<int>(glyph.size()));
    for (int i = 0; i < count; ++i) out.push_back(ShadowOf(glyph[static_cast<size_t>(i)]));
    // The glyph follows all its shadows, so no part's shadow falls on another part.
    Append(out, glyph);
    return out;
}

Layers WithShadowOf(Layers glyph, const std::vector<int>& which) {
    Layers out;
    // Shadows are stacked in the order given, and an index listed twice casts two.
    for (int i : which) {
        if (i >= 0 && i < static_cast<int>(glyph.size()))
            out.push_back(ShadowOf(glyph[static_cast<size_t>(i)]));
    }
    Append(out, glyph);
    return out;
}

Layers Silhouette(const Layers& parts, float outline, bool shadow) {
    Layers out;
    if (shadow) {
        // The shadow is taken from the grown part so that it matches the outer edge, outline
        // included.
        for (const ShapeLayer& p : parts) out.push_back(ShadowOf(Grown(p, outline)));
    }
    for (const ShapeLayer& p : parts) {
        // All grown navy copies are laid down before any part. The parts then cover the navy where
        // they touch, and only the outer contour remains.
        ShapeLayer edge = Grown(p, outline);
        edge.fill = edge.fillBottom = kNavy;
        edge.gradient = false;
        edge.outlineWidth = 0.f;
        out.push_back(edge);
    }
    Append(out, parts);
    return out;
}

ShapeLayer Sheen(Vec2 center, float r) {
    return Oval(center + Vec2(0.f, r * 0.42f), Vec2(r * 0.72f, r * 0.4f), kGloss);
}

Layers Badge(Vec4 color, float r) {
    ShapeLayer disc = Outlined(Shaded(Disc(Vec2(0.f), r, color)));
    return {ShadowOf(disc), disc, Sheen(Vec2(0.f), r * 0.92f)};
}

Layers Tile(Vec4 color, float half) {
    ShapeLayer body = Outlined(Shaded(Box(Vec2(0.f), Vec2(half), kRadiusLarge * half * 1.6f, color)));
    // Every size is a multiple of `half`. The gloss strip reaches from 0.2 to 0.8 of it, within
    // the upper part of the tile.
    ShapeLayer strip = Box(Vec2(0.f, half * 0.5f), Vec2(half * 0.78f, half * 0.3f), kRadius * half, kGloss);
    return {ShadowOf(body), body, strip};
}

Layers Panel(Vec4 top, Vec4 bottom, float radius, float outline, Vec4 rim) {
    // The whole rectangle: insets in unit-box terms would grow with the widget's width. The rim
    // is a light band just inside the navy edge, both measured on the shorter side.
    const Vec4 band(glm::mix(Vec3(top), Vec3(rim), 0.4f), top.a);
    // Twice the outline width, because `edge` covers the outer half and leaves a rim as wide as
    // the outline itself. The rim colour is 60 percent `top` and 40 percent `rim`.
    ShapeLayer body =
        Outlined(Shaded(Box(Vec2(0.f), Vec2(0.5f), radius, top), top, bottom), outline * 2.f, band);
    ShapeLayer edge = Outlined(Box(Vec2(0.f), Vec2(0.5f), radius, Vec4(0.f)), outline);
    return {ShadowOf(body, kShadowDrop * 0.6f), body, edge};
}

Layers Title(const std::string& text, Vec2 center, Vec2 half, Vec4 top, Vec4 bottom, float outline) {
    ShapeLayer word = Outlined(Shaded(Words(text, center, half, top), top, bottom), outline);
    // The drop follows the height of the word: a half height of 0.4 gives 0.056, so small labels
    // get small shadows.
    return {ShadowOf(word, half.y * 0.14f), word};
}

SpriteShape Shape(Layers layers, float aspect) {
    SpriteShape s;
    s.layers = std::move(layers);
    s.aspect = aspect;
    return s;
}

}  // namespace game::sprites
