#pragma once
// UISprite: a named picture stretched over the widget's rectangle. The name picks the icon the
// renderer draws (icons are vector shapes, so any size stays crisp).

#include <string>

#include "engine/ui/UIWidget.h"

namespace engine {

class UISprite : public UIWidget {
  public:
    UISprite() = default;
    explicit UISprite(std::string name) : spriteName(std::move(name)) {}

    std::string spriteName;
};

}  // namespace engine
