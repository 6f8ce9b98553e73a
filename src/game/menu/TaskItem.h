#pragma once
// TaskItem: one mission line of the level-info box: the mission's text and the mark that shows
// once the player has achieved it on that level.

#include <string>

#include "engine/Component.h"

namespace engine {
class UILabel;
}  // namespace engine

namespace game {

class TaskItem : public engine::Component {
  public:
    // The mission text and the "got" mark (set by the box's template).
    engine::UILabel* ContentText = nullptr;
    engine::Node* GetImage = nullptr;

    // Shows the mission's text.
    void SetContentText(const std::string& text);
    // Shows or hides the "got" mark.
    void SetGetImage(bool got);
};

}  // namespace game
