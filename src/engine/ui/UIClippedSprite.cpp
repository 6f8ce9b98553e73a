/*
 * Shrinks the sprite's local rectangle to its filled fraction by moving one edge and keeping the
 * opposite one fixed.
 */
#include "engine/ui/UIClippedSprite.h"

#include <cmath>

namespace engine {

float UIClippedSprite::ClampedFill() const {
    // Infinity gives 0 as well, not a full bar.
    if (!std::isfinite(fillAmount)) return 0.f;
    return math::Clamp01(fillAmount);
}

UIRect UIClippedSprite::FilledLocalRect() const {
    UIRect r = LocalRect();
    float f = ClampedFill();
    switch (fillDirection) {
        case UIFillDirection::Horizontal: {
            // A width of 200 at 0.25 leaves 50, at the left or, inverted, at the right.
            float w = (r.max.x - r.min.x) * f;
            if (invert)
                r.min.x = r.max.x - w;
            else
                r.max.x = r.min.x + w;
            break;
        }
        case UIFillDirection::Vertical: {
            float h = (r.max.y - r.min.y) * f;
            if (invert)
                r.min.y = r.max.y - h;
            else
                r.max.y = r.min.y + h;
            break;
        }
        case UIFillDirection::Radial360:
            break;
    }
    return r;
}

}  // namespace engine
