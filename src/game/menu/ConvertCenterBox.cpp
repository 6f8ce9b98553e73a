/*
 * Builds two templates: the fruit exchange box and the card used for one exchange row. The box
 * builder registers the card builder by name, and the controller later spawns its cards by that
 * name into the scroll list's content. Each builder stores its labels, sprites and buttons in the
 * component on its root, which fills in the real texts and icons at run time.
 */
#include "game/menu/ConvertCenterBox.h"

#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/flow/RaceBoxKit.h"
#include "game/menu/ConvertCenterControllor.h"
#include "game/menu/ConvertItem.h"
#include "game/menu/MenuBoxKit.h"

namespace game {

using engine::Vec2;
using engine::Vec4;

namespace {

// Cards are placed 200 apart (ItemLength), so a width of 186 leaves a gap of 14. Four cards take 3
// * 200 + 186 = 786 of the list's 840.
constexpr Vec2 kCardSize{186.f, 392.f};
constexpr Vec2 kListSize{840.f, 410.f};

}  // namespace

engine::Node* BuildConvertItem(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root(ConvertCenterControllor::kItemTemplate);
    auto* item = root->AddComponent<ConvertItem>();
    kit.Sprite(root, "CardBack", "hud_mission_slot", Vec2(0.f), kCardSize, 1);
    item->TitleText = kit.Label(root, "TitleText", "", Vec2(0.f, 160.f), 26.f, 3, RaceBoxKit::kGold);
    item->IconImage = kit.Sprite(root, "IconImage", "speedup_icon", Vec2(0.f, 92.f), Vec2(96.f, 96.f), 2);
    item->CountText = kit.Label(root, "CountText", "x0", Vec2(0.f, 28.f), 24.f, 3);
    item->FruitImage = kit.Sprite(root, "FruitImage", "apple_icon", Vec2(0.f, -28.f), Vec2(58.f, 58.f), 2);
    // The bar yields two parts for the card: the fill, driven by SetProgress, and the text, which
    // shows owned against needed fruit.
    menubox::ProgressBar bar = menubox::Bar(kit, root, "Progress", Vec2(0.f, -80.f), Vec2(156.f, 24.f));
    item->progress = bar.fill;
    item->FruitCountText = bar.text;
    engine::UIButton* convert = kit.TextButton(root, "ConvertBtn", "Convert", Vec2(0.f, -142.f),
                                               Vec2(160.f, 60.f), [item] { item->ConvertOnClick(); });
    item->goConvertButton = convert->node();
    // Shares its position with the Convert button. SetProgress shows one and hides the other, so
    // they don't overlap.
    item->TipText = kit.Label(root, "TipText", "", Vec2(0.f, -142.f), 20.f, 3, RaceBoxKit::kKeyHint);
    item->TipText->maxWidth = 160.f;
    // This burst sits on the button and plays when a press is accepted; the next one sits on the
    // icon of the item gained and plays after the counts are refreshed.
    item->OnClickParticle =
        menubox::Burst(kit, root, "OnClickParticle", Vec2(0.f, -142.f), Vec4(1.f, 1.f, 0.7f, 1.f));
    item->particle =
        menubox::Burst(kit, root, "ConvertParticle", Vec2(0.f, 92.f), Vec4(0.6f, 1.f, 0.5f, 1.f));
    return root;
}

engine::Node* BuildConvertCenter(engine::World& world) {
    // Must happen before the controller's Init, which spawns the rows under this name.
    engine::PrefabRegistry::Instance().Register(ConvertCenterControllor::kItemTemplate, BuildConvertItem);
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root("ConvertCenter");
    auto* box = root->AddComponent<ConvertCenterControllor>();
    menubox::DialogTween(root);

    kit.Sprite(root, "Panel", "ui_dialog_panel", Vec2(0.f, -30.f), Vec2(900.f, 580.f), 0);
    kit.Label(root, "Title", "Fruit exchange", Vec2(0.f, 214.f), 44.f, 3, RaceBoxKit::kGold);
    kit.Label(root, "Hint", "Fruit from your races buys props, strength and jewels", Vec2(0.f, 174.f), 22.f,
              3, RaceBoxKit::kKeyHint);

    box->scroll = kit.ScrollList(root, Vec2(0.f, -60.f), kListSize, kListSize,
                                 engine::UIScrollView::Movement::Horizontal);
    // Rows become children of the scrolled content and so move with it. InitData makes no rows
    // while this pointer is null.
    box->ItemContainer = box->scroll->content;

    engine::UIButton* close =
        kit.Button(root, ConvertCenterControllor::kCloseButtonName, "ui_close", Vec2(420.f, 236.f),
                   Vec2(68.f, 68.f), [box] { box->CloseOnClick(); });
    kit.KeyHint(close->node(), "Esc", Vec2(0.f, -46.f));
    box->goCloseButton = close->node();
    return root;
}

}  // namespace game
