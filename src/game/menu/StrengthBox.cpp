/*
 * Builds the node trees of the strength box and its rows and hands their parts to the components
 * that run them. BuildStrength makes sure the row template is registered, because
 * StrengthControllor::InitData later asks the pool for rows by that name. Labels for amounts,
 * prices and balances start empty; StrengthItem::Init and RefreshHave write them.
 */
#include "game/menu/StrengthBox.h"

#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/flow/RaceBoxKit.h"
#include "game/menu/MenuBoxKit.h"
#include "game/menu/StrengthControllor.h"
#include "game/menu/StrengthItem.h"
#include "game/ui/UISceneModuleType.h"

namespace game {

using engine::Vec2;

namespace {

// Builds one unnumbered row; InitData gives it its number, names and height after the pool has
// spawned it.
engine::Node* BuildStrengthItem(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* row = kit.Root(StrengthControllor::kItemTemplate);
    kit.Sprite(row, "Back", "hud_mission_slot", Vec2(0.f), Vec2(600.f, 92.f), 1);
    auto* item = row->AddComponent<StrengthItem>();
    item->tranIconForAnimation =
        kit.Sprite(row, "StrengthIcon", "strength_icon", Vec2(-250.f, 0.f), Vec2(64.f, 64.f), 2)->node();
    item->CountText = kit.Label(row, "CountText", "", Vec2(-180.f, 8.f), 32.f, 3, RaceBoxKit::kGold);
    item->CountTipsText =
        kit.Label(row, "CountTipsText", "", Vec2(-180.f, -24.f), 18.f, 3, RaceBoxKit::kKeyHint);
    // The coin sprite is only a starting picture: StrengthItem::Init replaces it with the sprite
    // the table names for the row.
    item->CostTypeImage = kit.Sprite(row, "CostTypeImage", "coin_icon", Vec2(0.f, 0.f), Vec2(48.f, 48.f), 2);
    item->CostCountText = kit.Label(row, "CostCountText", "", Vec2(60.f, 0.f), 30.f, 3);
    // The handler keeps a bare pointer to the item, which sits on the same row as the button, and
    // drops the result of BuyButtonOnClick.
    engine::UIButton* buy = kit.TextButton(row, "BuyBtn", "Buy", Vec2(205.f, 0.f), Vec2(150.f, 70.f),
                                           [item] { item->BuyButtonOnClick(); });
    item->goBuyButton = buy->node();
    return row;
}

}  // namespace

engine::Node* BuildStrength(engine::World& world) {
    // The rows come from the item pool.
    engine::PrefabRegistry& prefabs = engine::PrefabRegistry::Instance();
    // The registry is shared and outlasts a single box, so a later build finds the template
    // already there and does not register it again.
    if (!prefabs.Has(StrengthControllor::kItemTemplate))
        prefabs.Register(StrengthControllor::kItemTemplate, BuildStrengthItem);

    RaceBoxKit kit(world);
    engine::Node* root = kit.Root(UISceneModuleTypeName(UISceneModuleType::Strength));
    auto* box = root->AddComponent<StrengthControllor>();
    menubox::DialogTween(root);

    kit.Sprite(root, "Panel", "ui_dialog_panel", Vec2(0.f, -20.f), Vec2(680.f, 500.f), 0);
    kit.Label(root, "Title", "Buy strength", Vec2(0.f, 180.f), 44.f, 3, RaceBoxKit::kGold);
    box->HaveText = kit.Label(root, "HaveText", "", Vec2(0.f, 132.f), 22.f, 3, RaceBoxKit::kKeyHint);
    // Left empty here; the row heights set in InitData are relative to this group.
    box->ItemContainer = kit.Group(root, "ItemContainer", Vec2(0.f, 0.f));
    kit.Label(root, "Info", "Each level race takes one strength", Vec2(0.f, -222.f), 20.f, 3,
              RaceBoxKit::kKeyHint);
    engine::UIButton* close = kit.Button(
        root, "StrengthCloseBtn", "ui_close", Vec2(310.f, 198.f), Vec2(64.f, 64.f),
        [box] { box->CloseButtonOnClick(); }, 3);
    kit.KeyHint(close->node(), "Esc", Vec2(0.f, -46.f));
    box->goCloseButton = close->node();
    return root;
}

}  // namespace game
