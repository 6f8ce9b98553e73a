#pragma once
// LookShapes: the helpers every look builder shares: colours from hex codes, part placements, and
// the side silhouettes, rods and wheels most models are made of. All shapes go into a Mesh in the
// model's own frame (x right, y up, z forward, the ground at y = 0).

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Mesh;
}

namespace game::looks {

using engine::Mat4;
using engine::Mesh;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// An opaque colour from 0xRRGGBB.
Vec4 Hex(uint32_t rgb);
// The colour darkened (factor < 1) or lightened towards white (factor > 1), alpha kept.
Vec4 Shade(const Vec4& color, float factor);
// A part's placement: position, Euler angles in degrees (z, then x, then y) and scale.
Mat4 At(const Vec3& position, const Vec3& euler = Vec3(0.f), const Vec3& scale = Vec3(1.f));
// The same placement mirrored left for right (x negated): the left twin of a right-hand part.
Mat4 Mirrored(const Mat4& placement);

// A side silhouette given in (forward, up) pairs, extruded across the model by `width` and
// centred on `center`.
void AddSide(Mesh& mesh, const std::vector<Vec2>& outline, float width, const Vec4& color,
             const Vec3& center = Vec3(0.f));
// A round rod from `a` to `b`.
void AddRod(Mesh& mesh, const Vec3& a, const Vec3& b, float radius, int segments, const Vec4& color);
// A wheel turning about x, centred on the placement: tyre, rim and a bar across the rim on both
// faces, so that a spinning wheel reads as spinning.
void AddWheel(Mesh& mesh, const Mat4& placement, float radius, float width, const Vec4& tyre, const Vec4& rim,
              int segments);
// A box placed by position, Euler angles and size (the usual way parts are added).
void AddBoxAt(Mesh& mesh, const Vec3& position, const Vec3& size, const Vec4& color,
              const Vec3& euler = Vec3(0.f));

}  // namespace game::looks
