#pragma once
// UISlider: a value 0 … 1 set by pressing and dragging along the hit area on its node. It fills
// its foreground sprite to the value and moves its thumb along its length.

#include <functional>
#include <vector>

#include "engine/Component.h"

namespace engine {

class UIClippedSprite;

class UISlider : public Component {
  public:
    enum class Direction { Horizontal, Vertical };

    Direction direction = Direction::Horizontal;
    // Snaps to this many evenly spaced values (2 or more); 0 or 1: continuous.
    int numberOfSteps = 0;
    // Length of the track in local units (0: the hit area's or the widget's size).
    float length = 0.f;
    UIClippedSprite* foreground = nullptr;
    Node* thumb = nullptr;
    // Called with the new value after every change.
    std::vector<std::function<void(float)>> onChange;

    float value() const { return value_; }
    // Sets the value (clamped, snapped); calls onChange when it changed.
    void SetValue(float v);
    // Sets the value from a pointer at a UI world point.
    void SetValueFromWorld(const Vec2& world);
    // Places the foreground fill and the thumb for the current value.
    void Refresh();

    void Start() override;

  private:
    float TrackLength() const;
    float value_ = 0.f;
};

}  // namespace engine
