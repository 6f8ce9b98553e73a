#pragma once
// UIWidget: the common part of everything the UI draws: a rectangle of `size` design units
// centred on its node, a draw depth, a tint and an alpha. Widgets only hold data; the renderer
// draws them in the order UIDrawOrder gives.
//
// A widget can be anchored to an edge of the visible canvas: its local position is then the
// edge (taken in its parent's frame, as if the parent covered the canvas) plus `anchorOffset`,
// so a corner button stays in the corner on any screen while its box slides in and out.

#include <array>

#include "engine/Component.h"
#include "engine/ui/UIRect.h"

namespace engine {

class UIPanel;

// Horizontal and vertical anchors; None leaves that coordinate alone.
enum class UIAnchorX { None, Left, Center, Right };
enum class UIAnchorY { None, Bottom, Center, Top };

class UIWidget : public Component {
  public:
    // Width and height in local (design) units.
    Vec2 size{100.f, 100.f};
    // Higher depths draw over lower ones within the same panel order.
    int depth = 0;
    // Tint (rgb) and opacity (a).
    Vec4 color{1.f, 1.f, 1.f, 1.f};
    // A further opacity factor, the one fades animate.
    float alpha = 1.f;
    UIAnchorX anchorX = UIAnchorX::None;
    UIAnchorY anchorY = UIAnchorY::None;
    Vec2 anchorOffset{0.f};

    // The colour to draw with: the tint, its alpha times `alpha` times every enclosing panel's.
    Vec4 FinalColor() const;
    float FinalAlpha() const { return FinalColor().a; }
    // The nearest enclosing panel (this node included), or null.
    UIPanel* Panel() const;
    // That panel's sorting order (0 without one).
    int SortingOrder() const;
    // Active, enabled and not fully transparent.
    bool IsVisible() const;

    // The rectangle in the local frame.
    UIRect LocalRect() const;
    // Corners in UI world space (pixels from the screen centre): bottom-left, top-left,
    // top-right, bottom-right.
    std::array<Vec2, 4> WorldCorners() const;
    // The same corners in screen pixels (from the bottom-left).
    std::array<Vec2, 4> ScreenCorners() const;
    // Where clipping panels above it let it be seen, in screen pixels; false when none clips.
    bool ClipRect(UIRect* out) const;

    // Applies the anchors now (also done every LateUpdate).
    void ApplyAnchor();
    void LateUpdate() override;
};

}  // namespace engine
