#pragma once
// UIClippedSprite: a sprite of which only a fraction is drawn: progress bars (a horizontal or
// vertical fill) and cool-down dials (a radial fill about the centre, clockwise from the top).

#include "engine/ui/UISprite.h"

namespace engine {

// Which way the filled part grows.
enum class UIFillDirection { Horizontal, Vertical, Radial360 };

class UIClippedSprite : public UISprite {
  public:
    UIClippedSprite() = default;
    explicit UIClippedSprite(std::string name) : UISprite(std::move(name)) {}

    // Drawn fraction, 0 … 1 (values outside are read as clamped).
    float fillAmount = 1.f;
    UIFillDirection fillDirection = UIFillDirection::Horizontal;
    // Fill from the right / top instead of the left / bottom; radial fills run anticlockwise.
    bool invert = false;

    // The fraction clamped to 0 … 1 (0 for a value that is not a number).
    float ClampedFill() const;
    // The drawn part of the local rectangle for the straight fills (the whole rectangle for radial).
    UIRect FilledLocalRect() const;
};

}  // namespace engine
