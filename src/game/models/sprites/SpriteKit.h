#pragma once
// SpriteKit: the builders every sprite family draws with: one call per layer kind, modifiers
// for outline, gradient, turn and softness, moving a drawn glyph into place, and the shared
// parts (badge disc, tile, panel, medal, title text) that give the game's icons one look.
// Coordinates are the sprite's unit box (−0.5 … 0.5, y up); lengths that must not stretch are
// fractions of the sprite's shorter side.

#include <string>
#include <vector>

#include "engine/ui/SpriteShape.h"
#include "game/models/sprites/SpritePalette.h"

namespace game::sprites {

using engine::ShapeLayer;
using engine::SpriteShape;
using engine::Vec2;
using engine::Vec4;
// A stack of layers, the first at the back.
using Layers = std::vector<ShapeLayer>;

// A rounded rectangle.
ShapeLayer Box(Vec2 center, Vec2 half, float radius, Vec4 fill);
// An ellipse, and a circle of radius `r`.
ShapeLayer Oval(Vec2 center, Vec2 half, Vec4 fill);
ShapeLayer Disc(Vec2 center, float r, Vec4 fill);
// A circular band `thickness` wide inside radius `r`; an arc from `start` over `sweep` degrees.
ShapeLayer Band(Vec2 center, float r, float thickness, Vec4 fill, float start = 90.f, float sweep = 360.f);
// A star of `points` tips on radius `r`, notches at `inner` × r.
ShapeLayer Spikes(Vec2 center, float r, int points, float inner, Vec4 fill);
// A convex polygon (3 to 8 points) with slightly eased corners.
ShapeLayer Poly(std::vector<Vec2> points, Vec4 fill, float radius = 0.015f);
// A round-ended stroke.
ShapeLayer Stroke(Vec2 from, Vec2 to, float thickness, Vec4 fill);
// A line of text `half.y` × 2 tall, at most `half.x` × 2 wide.
ShapeLayer Words(const std::string& text, Vec2 center, Vec2 half, Vec4 fill);

// The layer with an outline inside its edge (navy unless told otherwise).
ShapeLayer Outlined(ShapeLayer layer, float width = measure::kOutline, Vec4 color = palette::kNavy);
// The layer filled from `top` to `bottom`; without colours, from a lighter tone of its fill down to it.
ShapeLayer Shaded(ShapeLayer layer, Vec4 top, Vec4 bottom);
ShapeLayer Shaded(ShapeLayer layer);
// The layer turned by `degrees` anticlockwise about its centre.
ShapeLayer Turned(ShapeLayer layer, float degrees);
// The layer with a soft edge `softness` wide (glows, shadows).
ShapeLayer Softened(ShapeLayer layer, float softness);
// The layer kept out of the widget's tint (its alpha still applies).
ShapeLayer Untinted(ShapeLayer layer);
// The same outline grown by `by` all round (polygons keep their edge directions).
ShapeLayer Grown(ShapeLayer layer, float by);
// The layer's soft navy shadow, dropped below it.
ShapeLayer ShadowOf(ShapeLayer layer, float drop = measure::kShadowDrop);

// `color` mixed towards white, towards navy, and with another opacity.
Vec4 Lighter(Vec4 color, float amount = 0.4f);
Vec4 Darker(Vec4 color, float amount = 0.35f);
Vec4 Alpha(Vec4 color, float alpha);

// Layers drawn about the origin, scaled by `scale` and moved to `at`.
Layers Placed(Layers layers, Vec2 at, float scale);
// Layers drawn about the origin, turned by `degrees` anticlockwise about it.
Layers Rotated(Layers layers, float degrees);
// `more` appended to `layers`.
void Append(Layers& layers, const Layers& more);
// The shadow of the first `count` layers in front of them: the usual way a glyph stands out.
Layers WithShadow(Layers glyph, int count = 1);
// The shadows of the layers `which` at the back of `glyph` (for glyphs whose body is not first).
Layers WithShadowOf(Layers glyph, const std::vector<int>& which);
// Several overlapping shapes with one navy outline round the whole: grown navy copies first,
// then the shapes; with `shadow`, a shadow of each below.
Layers Silhouette(const Layers& parts, float outline = measure::kOutline, bool shadow = true);

// A round badge of radius `r`: shadow, shaded disc with outline, sheen on top.
Layers Badge(Vec4 color, float r = 0.44f);
// A rounded square tile: shadow, shaded body, sheen strip, outline.
Layers Tile(Vec4 color, float half = 0.44f);
// A panel for any shape of widget: shadow, shaded body with outline, a light rim inside.
Layers Panel(Vec4 top, Vec4 bottom, float radius = measure::kRadius, float outline = measure::kOutlinePanel,
             Vec4 rim = palette::kPanelRim);
// The sheen over the top of a round shape of radius `r` at `center`.
ShapeLayer Sheen(Vec2 center, float r);
// Text with a navy outline and a soft shadow, filled from `top` to `bottom`.
Layers Title(const std::string& text, Vec2 center, Vec2 half, Vec4 top, Vec4 bottom,
             float outline = measure::kOutline);

// The finished shape of a layer stack.
SpriteShape Shape(Layers layers, float aspect = 1.f);

}  // namespace game::sprites
