/*
 * Builds the achievements dialog and the rows of its list as node trees, and hands the parts to
 * the components that run them. BuildAchievement registers the row builder under the controller's
 * template name, so rows can be made from it later, and fills in the controller's scroll view,
 * container and close button. BuildAchievementItem does the same for one row's AchievementItem. No
 * achievement data is read here: the texts that vary start out empty.
 */
#include "game/menu/AchievementBox.h"

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/PrefabRegistry.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIClippedSprite.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/flow/RaceBoxKit.h"
#include "game/menu/AchievementControllor.h"
#include "game/menu/AchievementItem.h"
#include "game/menu/MenuBoxKit.h"

namespace game {

using engine::Vec2;
using engine::Vec4;

namespace {

// The list's window: four rows.
constexpr Vec2 kListSize{880.f, 4.f * AchievementControllor::ItemHeight};
// 20 narrower than the list's window, which leaves 10 on each side of a centred row.
constexpr Vec2 kRowSize{860.f, 100.f};

}  // namespace

// Every part that differs between rows is stored in an AchievementItem field; the background is
// not, as it stays the same.
engine::Node* BuildAchievementItem(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root(AchievementControllor::kItemTemplate);
    auto* item = root->AddComponent<AchievementItem>();
    kit.Sprite(root, "RowBack", "hud_mission_slot", Vec2(0.f), kRowSize, 1);
    item->IconImage = kit.Sprite(root, "IconImage", "ach_coin", Vec2(-372.f, 0.f), Vec2(84.f, 84.f), 2);
    item->TitleText = kit.Label(root, "TitleText", "", Vec2(-150.f, 26.f), 28.f, 3, RaceBoxKit::kGold);
    item->DescText = kit.Label(root, "DescText", "", Vec2(-150.f, -4.f), 21.f, 3);
    item->DescText->maxWidth = 360.f;
    menubox::ProgressBar bar = menubox::Bar(kit, root, "Progress", Vec2(-150.f, -33.f), Vec2(300.f, 22.f));
    item->progress = bar.fill;
    item->ProgressText = bar.text;
    item->goCoinReward =
        menubox::Amount(kit, root, "CoinReward", "coin_icon", Vec2(96.f, 18.f), &item->CoinCountText);
    item->goJewelReward =
        menubox::Amount(kit, root, "JewelReward", "jewel_icon", Vec2(96.f, -20.f), &item->JewelCountText);
    // The handler holds a plain pointer to the component, which sits on the same root as the
    // button.
    engine::UIButton* get = kit.TextButton(root, "GetBtn", "Claim", Vec2(330.f, 0.f), Vec2(160.f, 64.f),
                                           [item] { item->GetOnClick(); });
    item->goGetButton = get->node();
    // Placed exactly where the claim button is, so the two would overlap if both were shown.
    item->goDoneImage = menubox::DoneMark(kit, root, Vec2(330.f, 0.f));
    item->particle = menubox::Burst(kit, root, "ClaimParticle", Vec2(330.f, 0.f), Vec4(1.f, 0.9f, 0.4f, 1.f));
    return root;
}

engine::Node* BuildAchievement(engine::World& world) {
    // The name must be the one BuildAchievementItem gives its root, hence the shared constant.
    engine::PrefabRegistry::Instance().Register(AchievementControllor::kItemTemplate, BuildAchievementItem);
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root("Achievement");
    auto* box = root->AddComponent<AchievementControllor>();
    menubox::DialogTween(root);

    kit.Sprite(root, "Panel", "ui_dialog_panel", Vec2(0.f, -30.f), Vec2(920.f, 580.f), 0);
    kit.Label(root, "Title", "Achievements", Vec2(0.f, 214.f), 44.f, 3, RaceBoxKit::kGold);

    // Drags anywhere on the list scroll it.
    box->scroll = kit.ScrollList(root, Vec2(0.f, -50.f), kListSize, kListSize,
                                 engine::UIScrollView::Movement::Vertical);
    // Rows belong under the scroll view's content node, not the dialog's root, so that they move
    // with it.
    box->ItemContainer = box->scroll->content;

    // Made last: without a row to claim the focus starts on it.
    engine::UIButton* close =
        kit.Button(root, AchievementControllor::kCloseButtonName, "ui_close", Vec2(430.f, 236.f),
                   Vec2(68.f, 68.f), [box] { box->CloseOnClick(); });
    kit.KeyHint(close->node(), "Esc", Vec2(0.f, -46.f));
    box->goCloseButton = close->node();
    return root;
}

}  // namespace game
