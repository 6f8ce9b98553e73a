#pragma once
// ShowLabel: a short text on the HUD layer (lap number, "Egg treasure", "Passed …"), taken from
// "DropItemPool" and given back when it has been seen.

#include <string>

#include "engine/Component.h"

namespace engine {
class UILabel;
}

namespace game {

class ShowLabel : public engine::Component {
  public:
    // The text widget (on this node or below it).
    engine::UILabel* label = nullptr;
    // The text last shown.
    std::string text;

    void Awake() override;
    // Shows `value`.
    void Show(const std::string& value);
    // Goes back to "DropItemPool" (once; later calls do nothing).
    void Recycle();
};

}  // namespace game
