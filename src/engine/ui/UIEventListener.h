#pragma once
// UIEventListener: callbacks for the touches on a hit area that is not a button (swipe areas,
// backgrounds that close a box): press and release, click, and drags in UI world pixels.

#include <functional>
#include <vector>

#include "engine/Component.h"

namespace engine {

class UIEventListener : public Component {
  public:
    std::vector<std::function<void(bool pressed)>> onPress;
    std::vector<std::function<void()>> onClick;
    // Movement of the pointer since the last drag event, UI world pixels.
    std::vector<std::function<void(const Vec2& delta)>> onDrag;
};

}  // namespace engine
