#pragma once
// UIScrollView: a list that the pointer drags and flicks. It moves its `content` node inside the
// viewport of the clipping UIPanel on its own node; once let go the content keeps its momentum,
// slows down, and springs back inside the bounds when it was dragged past them.

#include "engine/Component.h"
#include "engine/ui/UIRect.h"

namespace engine {

class UIPanel;

class UIScrollView : public Component {
  public:
    enum class Movement { Horizontal, Vertical, Unrestricted };

    // The node that moves (a direct, unscaled child of the scroll view); its children are the list.
    Node* content = nullptr;
    Movement movement = Movement::Vertical;
    // Share of the momentum lost per second, as a rate (higher stops sooner).
    float momentumDamping = 6.f;
    // How fast content dragged past its bounds springs back (per second).
    float springStrength = 12.f;
    // Content dragged past its bounds follows the pointer at this fraction.
    float overDragFactor = 0.5f;

    // The content's offset in the scroll view's frame.
    Vec2 ScrollOffset() const;
    // Puts the content at an offset, clamped to the bounds; stops any momentum.
    void SetScrollOffset(const Vec2& offset);
    // Scrolls at once so that `child` (below content) sits in the middle of the view, as far as
    // the bounds allow.
    void CenterOn(const Node* child);
    // Offsets the content may rest at (min and max per axis).
    UIRect OffsetLimits() const;
    // The content's widgets' bounds in the content's own frame.
    UIRect ContentBounds() const;
    // The viewport in the scroll view's frame.
    UIRect ViewRect() const;

    bool IsDragging() const { return pressed_; }
    // Current speed of the content, local units per second.
    Vec2 Velocity() const { return velocity_; }

    // Called by the event system: the pointer went down (true) or up (false) on the list.
    void OnPress(bool pressed);
    // Called by the event system with the pointer's movement in UI world pixels.
    void OnDrag(const Vec2& worldDelta);

    void Update() override;
    void OnDisable() override;

  private:
    Vec2 AllowedAxes() const;
    Vec2 Clamp(const Vec2& offset) const;
    void Move(const Vec2& offset);

    bool pressed_ = false;
    Vec2 velocity_{0.f};
    Vec2 frameDelta_{0.f};
};

}  // namespace engine
