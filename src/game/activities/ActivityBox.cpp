/*
 * Builds the node tree of the activity list: dialog frame, container and one row per entry. The
 * builder creates the widgets and stores their nodes in the fields of ActivityControllor and
 * ActivityItem, which are the only link between the layout and the code that drives it. Clicks go
 * back to those components through the captured pointers.
 */
#include "game/activities/ActivityBox.h"

#include <string>

#include "engine/Node.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/activities/ActivityBoxKit.h"
#include "game/activities/ActivityControllor.h"
#include "game/activities/ActivityItem.h"
#include "game/flow/RaceBoxKit.h"
#include "game/menu/MenuBoxKit.h"

namespace game {

using engine::Vec2;
using engine::Vec4;

namespace {

// The panel spans y from -330 to 250 and x from -450 to 450, inside the 960 units of a 4:3 window.
constexpr Vec2 kPanelCenter{0.f, -40.f};
constexpr Vec2 kPanelSize{900.f, 580.f};
constexpr float kFirstRowY = 90.f;
// Rows are 102 high, so this leaves a gap of 10 between them.
constexpr float kRowSpacing = 112.f;
constexpr Vec2 kRowSize{840.f, 102.f};

void BuildEntry(RaceBoxKit& kit, ActivityBoxKit& frame, engine::Node* container, int index) {
    const std::string n = std::to_string(index);
    // Indices count from 1: row 1 sits at y = 90 and row 4 at 90 - 336 = -246, its lower edge at
    // -297 still above the panel's at -330.
    engine::Node* row = kit.Group(container, "ActivityItem" + n,
                                  Vec2(0.f, kFirstRowY - kRowSpacing * static_cast<float>(index - 1)));
    auto* item = row->AddComponent<ActivityItem>();
    frame.RowBacking(row, kRowSize);
    item->IconImage = kit.Sprite(row, "IconImage", "activity_lucky", Vec2(-362.f, 0.f), Vec2(84.f, 84.f), 2);
    item->TitleText = kit.Label(row, "TitleText", "", Vec2(-40.f, 26.f), 30.f, 3, RaceBoxKit::kGold);
    item->DescText = kit.Label(row, "DescText", "", Vec2(-40.f, -18.f), 20.f, 3);
    item->DescText->lineSpacing = 2.f;
    // Characters per line: the description gets two lines of this width beside the icon.
    item->titleLineWidth = 40;
    item->descLineWidth = 58;
    // "Enter" in the name puts the focus on the first open activity.
    engine::UIButton* go = kit.TextButton(row, "ActivityEnterBtn" + n, "Go", Vec2(335.f, 0.f),
                                          Vec2(140.f, 64.f), [item] { item->GoOnClick(); });
    item->goGetButton = go->node();
    // GrayButton returns the caption, whose parent is the plate; keeping the plate's node lets one
    // SetActive switch both. It shares its place and size with the Go button.
    item->grayGetButton =
        frame.GrayButton(row, "GrayGoBtn", Vec2(335.f, 0.f), Vec2(140.f, 64.f), "Closed")->node()->parent();
    item->TipsGameobj =
        kit.Sprite(row, "TipsGameobj", "menu_red_dot", Vec2(398.f, 30.f), Vec2(26.f, 26.f), 6)->node();
    // The red dot starts hidden and shows only once something activates its node.
    item->TipsGameobj->SetActive(false);
}

}  // namespace

engine::Node* BuildActivity(engine::World& world) {
    // Both kits are locals that end with this call, so click handlers capture component pointers
    // and never the kits.
    RaceBoxKit kit(world);
    ActivityBoxKit frame(kit);
    engine::Node* root = kit.Root("Activity");
    auto* box = root->AddComponent<ActivityControllor>();
    menubox::DialogTween(root);
    engine::UIButton* close = frame.Frame(root, "Events", kPanelCenter, kPanelSize, "ActivityCloseBtn",
                                          [box] { box->CloseOnClick(); });
    box->goCloseButton = close->node();
    box->ItemContainer = kit.Group(root, "ItemContainer", Vec2(0.f));
    // Starts at 1 because BuildEntry subtracts 1 for the position and puts the index in the node
    // names.
    for (int index = 1; index <= ActivityControllor::kItemCount; ++index)
        BuildEntry(kit, frame, box->ItemContainer, index);
    return root;
}

}  // namespace game
