/*
 * Works out what panels do to the nodes below them. Each query walks the parent chain from the
 * given node, itself included, and folds what it meets into one alpha or one screen rectangle;
 * nothing is cached.
 */
#include "engine/ui/UIPanel.h"

#include <array>

#include "engine/Node.h"
#include "engine/ui/UIRoot.h"

namespace engine {

UIRect UIPanel::LocalClipRect() const {
    Vec2 half = glm::abs(clipSize) * 0.5f;
    return UIRect{clipCenter - half, clipCenter + half};
}

UIRect UIPanel::ScreenClipRect() const {
    UIRect r = LocalClipRect();
    std::array<Vec2, 4> corners = {r.min, Vec2(r.min.x, r.max.y), r.max, Vec2(r.max.x, r.min.y)};
    // For a rotated panel the bounds of the corners exceed its true shape, which is why
    // ClipContainsWorld tests in the local frame.
    for (Vec2& c : corners) c = UIRoot::WorldToScreen(UIRoot::LocalToWorld(node(), c));
    return UIRect::Around(corners);
}

bool UIPanel::ClipContainsWorld(const Vec2& world) const {
    if (!clipping) return true;
    Vec2 local;
    if (!UIRoot::WorldToLocal(node(), world, &local)) return false;
    return LocalClipRect().Contains(local);
}

float UIPanel::AlphaAbove(const Node* node) {
    float a = 1.f;
    for (const Node* n = node; n; n = n->parent())
        if (const UIPanel* p = n->GetComponent<UIPanel>()) a *= p->alpha;
    return a;
}

bool UIPanel::ClipAbove(const Node* node, UIRect* out) {
    bool clipped = false;
    UIRect r;
    for (const Node* n = node; n; n = n->parent()) {
        const UIPanel* p = n->GetComponent<UIPanel>();
        if (!p || !p->clipping) continue;
        UIRect pr = p->ScreenClipRect();
        // The first clipping panel must set the rectangle: intersecting with the default
        // zero-sized one would always give an empty result.
        r = clipped ? r.Intersect(pr) : pr;
        clipped = true;
    }
    if (clipped && out) *out = r;
    return clipped;
}

}  // namespace engine
