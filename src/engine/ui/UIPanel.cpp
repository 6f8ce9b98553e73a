/*
 * Builds the clip rectangle in the panel's local frame and tests or projects it through the node's
 * transform, so clipping follows the node.
 */
#include "engine/ui/UIPanel.h"

#include <array>

#include "engine/ui/UIRoot.h"

namespace engine {

UIRect UIPanel::LocalClipRect() const {
    // The absolute value keeps min at or below max when clipSize is negative.
    Vec2 half = glm::abs(clipSize) * 0.5f;
    return UIRect{clipCenter - half, clipCenter + half};
}

UIRect UIPanel::ScreenClipRect() const {
    UIRect r = LocalClipRect();
    std::array<Vec2, 4> corners = {r.min, Vec2(r.min.x, r.max.y), r.max, Vec2(r.max.x, r.min.y)};
    for (Vec2& c : corners) c = UIRoot::WorldToScreen(UIRoot::LocalToWorld(node(), c));
    return UIRect::Around(corners);
}

bool UIPanel::ClipContainsWorld(const Vec2& world) const {
    if (!clipping) return true;
    Vec2 local;
    if (!UIRoot::WorldToLocal(node(), world, &local)) return false;
    return LocalClipRect().Contains(local);
}

}  // namespace engine
