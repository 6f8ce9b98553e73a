#pragma once
// UIBoxCollider: the box-shaped hit area that makes a node touchable. Disabling the component
// turns the hit area off. A zero size takes the size of the widget on the same node.

#include "engine/Component.h"

namespace engine {

class UIBoxCollider : public Component {
  public:
    UIBoxCollider() = default;
    explicit UIBoxCollider(const Vec2& s) : size(s) {}

    // Centre and size in the node's local (design) units.
    Vec2 center{0.f};
    Vec2 size{0.f};

    // The size in use: `size`, or the widget's when `size` is zero.
    Vec2 EffectiveSize() const;
    // Whether a UI world point (pixels from the screen centre) is inside the box and inside
    // every clipping panel above it.
    bool ContainsWorld(const Vec2& world) const;
    // The same for a point in screen pixels.
    bool ContainsScreen(const Vec2& screen) const;
    // The middle of the box in screen pixels: where a script presses to touch it.
    Vec2 ScreenCenter() const;

    void OnDisable() override;
};

}  // namespace engine
