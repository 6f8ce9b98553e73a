/*
 * Derives what a widget looks like and where it lies from its own fields, its node and the panels
 * above it. Colour and clipping come from walks up the parent chain, while corners go from the
 * local rectangle to UI world space and then to screen pixels. Anchoring is the one step that
 * writes: it moves the node.
 */
#include "engine/ui/UIWidget.h"

#include "engine/Node.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

namespace engine {

Vec4 UIWidget::FinalColor() const {
    Vec4 c = color;
    c.a *= alpha * UIPanel::AlphaAbove(node());
    return c;
}

UIPanel* UIWidget::Panel() const {
    return node()->GetComponentInParent<UIPanel>();
}

int UIWidget::SortingOrder() const {
    const UIPanel* p = Panel();
    return p ? p->sortingOrder : 0;
}

bool UIWidget::IsVisible() const {
    // A panel above with zero alpha also hides the widget; the parent walk for that runs only once
    // the cheaper tests pass.
    return IsActiveAndEnabled() && !IsDestroyed() && FinalAlpha() > 0.f;
}

UIRect UIWidget::LocalRect() const {
    // The absolute value keeps min below max when a size is negative.
    Vec2 half = glm::abs(size) * 0.5f;
    return UIRect{-half, half};
}

std::array<Vec2, 4> UIWidget::WorldCorners() const {
    UIRect r = LocalRect();
    return {UIRoot::LocalToWorld(node(), r.min), UIRoot::LocalToWorld(node(), Vec2(r.min.x, r.max.y)),
            UIRoot::LocalToWorld(node(), r.max), UIRoot::LocalToWorld(node(), Vec2(r.max.x, r.min.y))};
}

std::array<Vec2, 4> UIWidget::ScreenCorners() const {
    auto corners = WorldCorners();
    for (Vec2& c : corners) c = UIRoot::WorldToScreen(c);
    return corners;
}

bool UIWidget::ClipRect(UIRect* out) const {
    return UIPanel::ClipAbove(node(), out);
}

void UIWidget::ApplyAnchor() {
    if (anchorX == UIAnchorX::None && anchorY == UIAnchorY::None) return;
    // With 1280 units visible, Left with offset 60 gives x = -640 + 60 = -580; with 1200 visible
    // it gives -540. Offsets from Right and Top must therefore be negative to point inwards.
    Vec2 half = UIRoot::VisibleSize() * 0.5f;
    Vec3 p = node()->localPosition();
    switch (anchorX) {
        case UIAnchorX::Left:
            p.x = -half.x + anchorOffset.x;
            break;
        case UIAnchorX::Center:
            p.x = anchorOffset.x;
            break;
        case UIAnchorX::Right:
            p.x = half.x + anchorOffset.x;
            break;
        case UIAnchorX::None:
            break;
    }
    switch (anchorY) {
        case UIAnchorY::Bottom:
            p.y = -half.y + anchorOffset.y;
            break;
        case UIAnchorY::Center:
            p.y = anchorOffset.y;
            break;
        case UIAnchorY::Top:
            p.y = half.y + anchorOffset.y;
            break;
        case UIAnchorY::None:
            break;
    }
    // p starts as the current position, so an axis set to None keeps its value, and an unchanged
    // result writes nothing.
    if (p != node()->localPosition()) node()->SetLocalPosition(p);
}

void UIWidget::LateUpdate() {
    ApplyAnchor();
}

}  // namespace engine
