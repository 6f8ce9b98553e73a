#pragma once
// World-space box shapes for the physics: the axis-aligned bounds the broad phase sorts by and the
// oriented box every collider is in the narrow phase.

#include "engine/Math.h"

namespace engine {

// An axis-aligned box from `min` to `max`.
struct Aabb {
    Vec3 min{0.f};
    Vec3 max{0.f};

    // True when the boxes overlap or touch.
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
    // True when every coordinate is a finite number.
    bool IsFinite() const;
};

// A box with a centre, three unit axes and a half size along each.
struct OrientedBox {
    Vec3 center{0.f};
    Vec3 axis[3] = {kRight, kUp, kForward};
    Vec3 half{0.f};

    // The smallest axis-aligned box around this one.
    Aabb Bounds() const;
    // The point of the box nearest to `p` (p itself when inside).
    Vec3 ClosestPoint(const Vec3& p) const;
    // Separating-axis test; touching boxes count as overlapping.
    bool Overlaps(const OrientedBox& o) const;
    // True when the sphere touches the box.
    bool IntersectsSphere(const Vec3& sphereCenter, float radius) const;
    // Where a ray along the unit `direction` enters the box within `maxDistance`. A ray that starts
    // inside the box does not hit it, so casting from within one's own volume sees past it.
    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, float* distance,
                 Vec3* normal) const;
};

}  // namespace engine
