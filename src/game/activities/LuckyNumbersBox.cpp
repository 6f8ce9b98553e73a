/*
 * Builds the node trees of the lucky-numbers box and of one of its rows, and hands each part to
 * the component that drives it. BuildLuckyNumbers registers the row builder under the item
 * template name, so that the controller's Init can spawn rows by that name. The amount, text and
 * icon set on a row here are placeholders until LuckyNumbersItem::Init fills them from the table.
 */
#include "game/activities/LuckyNumbersBox.h"

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/PrefabRegistry.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/activities/ActivityBoxKit.h"
#include "game/activities/LuckyNumbersController.h"
#include "game/activities/LuckyNumbersItem.h"
#include "game/flow/RaceBoxKit.h"
#include "game/menu/MenuBoxKit.h"

namespace game {

using engine::Vec2;
using engine::Vec4;

namespace {

constexpr Vec2 kRowSize{780.f, 78.f};
constexpr Vec2 kButtonSize{150.f, 58.f};

// One look of the claim button: a tinted face with its caption.
engine::Node* ButtonLook(RaceBoxKit& kit, engine::Node* parent, const char* name, Vec4 tint,
                         const char* caption) {
    // Both looks sit at the button's centre with its full size, so one has to be hidden while the
    // other shows; LuckyNumbersItem does that switching.
    engine::UISprite* face = kit.Sprite(parent, name, "ui_button", Vec2(0.f), kButtonSize, 3);
    face->color = tint;
    kit.Label(face->node(), "Caption", caption, Vec2(0.f), 24.f, 4);
    return face->node();
}

}  // namespace

engine::Node* BuildLuckyNumbersItem(engine::World& world) {
    RaceBoxKit kit(world);
    ActivityBoxKit frame(kit);
    engine::Node* root = kit.Root(LuckyNumbersController::kItemTemplate);
    auto* item = root->AddComponent<LuckyNumbersItem>();
    frame.RowBacking(root, kRowSize);
    item->iconImage = kit.Sprite(root, "IconImage", "coin_icon", Vec2(-345.f, 0.f), Vec2(58.f, 58.f), 2);
    item->awardCount = kit.Label(root, "AwardCount", "X0", Vec2(-270.f, 0.f), 28.f, 3, RaceBoxKit::kGold);
    item->desc = kit.Label(root, "Desc", "", Vec2(0.f, 0.f), 21.f, 3);
    item->desc->maxWidth = 380.f;
    // The handler keeps a plain pointer to the item, which works because the item and the button
    // belong to the same row root.
    engine::UIButton* get = kit.Button(root, "LuckyGetBtn", "ui_button", Vec2(300.f, 0.f), kButtonSize,
                                       [item] { item->OnClick(); });
    item->getButton = get->node();
    item->greenBtnImage =
        ButtonLook(kit, get->node(), "GreenBtnImage", Vec4(0.35f, 0.62f, 0.4f, 1.f), "Not yet");
    item->yellowBtnImage =
        ButtonLook(kit, get->node(), "YellowBtnImage", Vec4(1.f, 0.85f, 0.3f, 1.f), "Claim");
    item->uiFangkuangPs = frame.Glow(get->node(), "uiFangkuangPs", 70.f);
    item->uiJiangLiPs = frame.Burst(get->node(), "uiJiangLiPs", Vec4(1.f, 0.9f, 0.4f, 1.f));
    return root;
}

engine::Node* BuildLuckyNumbers(engine::World& world) {
    // Rows come from a pool by template name, so the builder has to be known before the first row
    // is spawned.
    engine::PrefabRegistry::Instance().Register(LuckyNumbersController::kItemTemplate, BuildLuckyNumbersItem);
    RaceBoxKit kit(world);
    ActivityBoxKit frame(kit);
    engine::Node* root = kit.Root("LuckyNumbers");
    auto* box = root->AddComponent<LuckyNumbersController>();
    menubox::DialogTween(root);
    frame.Frame(root, "Lucky Numbers", Vec2(0.f, -40.f), Vec2(860.f, 520.f), "LuckyNumbersCloseBtn",
                [box] { box->Close(); });
    kit.Label(root, "Hint", "End an endless run on a lucky distance to win these.", Vec2(0.f, 128.f), 22.f, 3,
              RaceBoxKit::kKeyHint);
    // The controller parents its rows to this group, so row offsets count from here and not from
    // the box's centre.
    box->contentTran = kit.Group(root, "Content", Vec2(0.f, 60.f));
    // With rows 78 units high, a step of 85 leaves a gap of 7 between neighbours.
    box->ySpacing = 85.f;
    return root;
}

}  // namespace game
