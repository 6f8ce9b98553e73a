#pragma once
// UIRect: an axis-aligned rectangle in screen pixels (or any 2D frame), min corner to max corner.

#include <algorithm>

#include "engine/Math.h"

namespace engine {

struct UIRect {
    Vec2 min{0.f};
    Vec2 max{0.f};

    bool Contains(const Vec2& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    // The overlap of two rectangles (empty when they do not meet).
    UIRect Intersect(const UIRect& o) const {
        UIRect r{glm::max(min, o.min), glm::min(max, o.max)};
        if (r.max.x < r.min.x) r.max.x = r.min.x;
        if (r.max.y < r.min.y) r.max.y = r.min.y;
        return r;
    }
    // The smallest rectangle holding these points.
    template <class Points>
    static UIRect Around(const Points& points) {
        UIRect r{Vec2(1e30f), Vec2(-1e30f)};
        for (const Vec2& p : points) {
            r.min = glm::min(r.min, p);
            r.max = glm::max(r.max, p);
        }
        return r;
    }
};

}  // namespace engine
