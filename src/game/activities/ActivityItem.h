#pragma once
// ActivityItem: one entry of the activity list: an activity's icon, title and description from
// the activity table, its red dot, and a "go" button to the activity's own box that shows only
// while the build configuration has that activity switched on.

#include <string>

#include "engine/Component.h"
#include "game/ui/UISceneModuleType.h"

namespace engine {
class Node;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class ActivityItem : public engine::Component {
  public:
    // Parts of the entry (set by the list's template).
    engine::Node* goGetButton = nullptr;
    engine::Node* grayGetButton = nullptr;
    engine::UISprite* IconImage = nullptr;
    engine::UILabel* DescText = nullptr;
    engine::UILabel* TitleText = nullptr;
    // The entry's red dot.
    engine::Node* TipsGameobj = nullptr;
    // Characters per line of the title and the description (ideographs count two); 0 or 1: the
    // text is not re-wrapped.
    int titleLineWidth = 0;
    int descLineWidth = 0;

    // The entry's row of the activity table, 1 … 4.
    int index = 0;
    // The box the go button opens.
    UISceneModuleType goSceneModuleType = UISceneModuleType::MainInterface;

    // Fills the entry from row `index` of the activity table.
    void Init(int rowIndex);
    // Shows the go button when the target activity is switched on, the gray one otherwise.
    void SetBtnState();
    void SetIconImage(const std::string& name);
    void SetTitleText(const std::string& text);
    void SetDescText(const std::string& text);
    // Opens the activity's box.
    void GoOnClick();

    // Whether the build configuration has the activity of box `target` switched on.
    static bool ActivitySwitchedOn(UISceneModuleType target);
};

}  // namespace game
