#pragma once
// UIBase: every box's four operations, called by its scene's box manager and by its own buttons.

#include "engine/Component.h"

namespace game {

class UIBase : public engine::Component {
  public:
    // Called once, right after the manager creates the box.
    virtual void Init() = 0;
    // Fills the box with current data and brings it on screen.
    virtual void Show() = 0;
    // Takes the box off screen and returns the top-box state to the box before it.
    virtual void Hide() = 0;
    // What the Back key does while this box is on top.
    virtual void Back() = 0;
};

}  // namespace game
