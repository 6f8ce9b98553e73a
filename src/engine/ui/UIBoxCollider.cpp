/*
 * Tests points against a box in the node's local space, so screen points are first converted to
 * world and then to local. A hit must also pass the enabled clipping panels on the node and its
 * ancestors.
 */
#include "engine/ui/UIBoxCollider.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace engine {

Vec2 UIBoxCollider::EffectiveSize() const {
    // One non-zero component is enough to ignore the widget: (100, 0) stays a box without height.
    if (size.x != 0.f || size.y != 0.f) return glm::abs(size);
    if (const UIWidget* w = GetComponent<UIWidget>()) return glm::abs(w->size);
    return Vec2(0.f);
}

bool UIBoxCollider::ContainsWorld(const Vec2& world) const {
    Vec2 local;
    if (!UIRoot::WorldToLocal(node(), world, &local)) return false;
    Vec2 half = EffectiveSize() * 0.5f;
    Vec2 d = glm::abs(local - center);
    // Points exactly on the edge count as inside.
    if (d.x > half.x || d.y > half.y) return false;
    for (const Node* n = node(); n; n = n->parent()) {
        const UIPanel* p = n->GetComponent<UIPanel>();
        if (p && p->IsActiveAndEnabled() && !p->ClipContainsWorld(world)) return false;
    }
    return true;
}

bool UIBoxCollider::ContainsScreen(const Vec2& screen) const {
    return ContainsWorld(UIRoot::ScreenToWorld(screen));
}

Vec2 UIBoxCollider::ScreenCenter() const {
    return UIRoot::WorldToScreen(UIRoot::LocalToWorld(node(), center));
}

void UIBoxCollider::OnDisable() {
    UIEventSystem::Instance().Forget(this);
}

}  // namespace engine
