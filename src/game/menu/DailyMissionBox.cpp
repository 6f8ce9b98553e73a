/*
 * Lays out the daily-mission box and a single mission row, and hands their widgets to the
 * components that fill them later. BuildDailyMission registers the row builder, then leaves
 * ItemContainer empty: DailyMissionControllor::Init spawns the rows into it. Most row pictures and
 * texts given here are placeholders that DailyMissionItem::SetData overwrites.
 */
#include "game/menu/DailyMissionBox.h"

#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/flow/RaceBoxKit.h"
#include "game/menu/DailyMissionControllor.h"
#include "game/menu/DailyMissionItem.h"
#include "game/menu/MenuBoxKit.h"

namespace game {

using engine::Vec2;
using engine::Vec4;

engine::Node* BuildDailyMissionItem(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root(DailyMissionControllor::kItemTemplate);
    auto* item = root->AddComponent<DailyMissionItem>();
    kit.Sprite(root, "RowBack", "hud_mission_slot", Vec2(0.f), Vec2(800.f, 118.f), 1);
    item->IconImage = kit.Sprite(root, "IconImage", "daily_prop", Vec2(-336.f, 0.f), Vec2(92.f, 92.f), 2);
    item->DesText = kit.Label(root, "DesText", "", Vec2(-100.f, 24.f), 28.f, 3);
    item->DesText->maxWidth = 330.f;
    menubox::ProgressBar bar = menubox::Bar(kit, root, "Progress", Vec2(-100.f, -24.f), Vec2(320.f, 26.f));
    item->progress = bar.fill;
    item->ProgressText = bar.text;
    item->RewardImage = kit.Sprite(root, "RewardImage", "coin_1", Vec2(104.f, 8.f), Vec2(72.f, 72.f), 2);
    item->RewardIcon = kit.Sprite(root, "RewardIcon", "coin_icon", Vec2(142.f, -32.f), Vec2(26.f, 26.f), 3);
    item->RewardText = kit.Label(root, "RewardText", "+0", Vec2(186.f, -32.f), 26.f, 3, RaceBoxKit::kGold);
    // The button and the done mark share the same column; SetData shows at most one of them. The
    // handler can keep a plain pointer because the item component sits on the root that also holds
    // the button.
    engine::UIButton* get = kit.TextButton(root, "GetBtn", "Claim", Vec2(318.f, 0.f), Vec2(150.f, 64.f),
                                           [item] { item->GetOnClick(); });
    item->goGetButton = get->node();
    item->goDoneImage = menubox::DoneMark(kit, root, Vec2(318.f, 6.f));
    item->particle = menubox::Burst(kit, root, "ClaimParticle", Vec2(318.f, 0.f), Vec4(1.f, 0.9f, 0.4f, 1.f));
    return root;
}

engine::Node* BuildDailyMission(engine::World& world) {
    // Must happen before the box's Init, which asks the pool for this template by name and stops
    // making rows when it gets none.
    engine::PrefabRegistry::Instance().Register(DailyMissionControllor::kItemTemplate, BuildDailyMissionItem);
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root("DailyMission");
    auto* box = root->AddComponent<DailyMissionControllor>();
    menubox::DialogTween(root);

    kit.Sprite(root, "Panel", "ui_dialog_panel", Vec2(0.f, -30.f), Vec2(880.f, 560.f), 0);
    kit.Label(root, "Title", "Daily missions", Vec2(0.f, 206.f), 44.f, 3, RaceBoxKit::kGold);
    kit.Label(root, "Hint", "New missions every day", Vec2(0.f, 166.f), 22.f, 3, RaceBoxKit::kKeyHint);
    // Rows are placed relative to this group, so its -30 adds to theirs: three rows at 100, -30
    // and -160 stand at 70, -60 and -190 in the box. Their backs are 118 high at a spacing of 130,
    // which leaves a gap of 12.
    box->ItemContainer = kit.Group(root, "ItemContainer", Vec2(0.f, -30.f));
    // Made last: without a mission to claim the focus starts on it.
    engine::UIButton* close =
        kit.Button(root, DailyMissionControllor::kCloseButtonName, "ui_close", Vec2(410.f, 226.f),
                   Vec2(68.f, 68.f), [box] { box->CloseOnClick(); });
    kit.KeyHint(close->node(), "Esc", Vec2(0.f, -46.f));
    box->goCloseButton = close->node();
    return root;
}

}  // namespace game
