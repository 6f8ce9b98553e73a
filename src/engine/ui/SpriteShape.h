#pragma once
// SpriteShape: what a sprite name looks like, as a stack of vector layers the renderer draws
// with a signed-distance shader, so an icon stays crisp at any size. The game's model catalogue
// registers one shape per sprite name in the SpriteLibrary; UISprite widgets name them.
//
// Geometry is given in the sprite's unit box: x and y from −0.5 to 0.5 (y up), stretched over
// the widget's rectangle. Lengths that must not stretch (corner radii, line and ring widths,
// outlines, soft edges) are fractions of the widget's shorter side, so a wide panel keeps round
// corners. Layers draw in order, the first at the back.

#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

// The outline of one layer.
enum class ShapeKind {
    // A rectangle of `halfSize` about `center` with corners rounded by `radius`.
    RoundRect,
    // An ellipse filling `halfSize` about `center`.
    Ellipse,
    // An elliptical band `thickness` wide just inside `halfSize`; an arc when `sweep` < 360,
    // running anticlockwise from `startAngle` (degrees, 0 = right, 90 = up).
    Ring,
    // A star with `points` tips on the ellipse of `halfSize`; the notches lie at `inner` times
    // that size. The first tip points up (before `rotation`).
    Star,
    // A convex polygon through `vertices` (unit-box points, either winding, 3 to 8 of them),
    // its corners rounded by `radius`.
    Polygon,
    // A stroke with round ends from `vertices[0]` to `vertices[1]`, `thickness` wide.
    Line,
    // `text` in the UI font, its line `halfSize.y` × 2 tall, centred on `center`; `halfSize.x`
    // caps the width (the text shrinks to fit).
    Text,
};

struct ShapeLayer {
    ShapeKind kind = ShapeKind::RoundRect;
    Vec2 center{0.f};
    Vec2 halfSize{0.5f};
    // Turn about `center`, degrees anticlockwise.
    float rotation = 0.f;
    // Corner radius (RoundRect, Polygon).
    float radius = 0.f;
    // Band width (Ring) or stroke width (Line).
    float thickness = 0.05f;
    // Star tips and the depth of its notches.
    int points = 5;
    float inner = 0.5f;
    // Arc of a Ring.
    float startAngle = 90.f;
    float sweep = 360.f;
    std::vector<Vec2> vertices;
    std::string text;
    // Fill colour; with `gradient` it runs from `fill` at the layer's top to `fillBottom`.
    Vec4 fill{1.f};
    bool gradient = false;
    Vec4 fillBottom{1.f};
    // An outline of `outlineWidth` drawn inside the layer's edge (0: none).
    Vec4 outline{0.f, 0.f, 0.f, 1.f};
    float outlineWidth = 0.f;
    // Width of a soft, fading edge outside the shape (glows and shadows; 0: a crisp edge).
    float softness = 0.f;
    // Whether the widget's tint colours this layer (its alpha always applies).
    bool tinted = true;
};

struct SpriteShape {
    std::vector<ShapeLayer> layers;
    // Width over height the picture is designed for (widgets sized by hand may differ).
    float aspect = 1.f;
};

}  // namespace engine
