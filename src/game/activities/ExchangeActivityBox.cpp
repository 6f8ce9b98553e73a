/*
 * Builds the node tree of the egg exchange box and hands its labels, buttons and images to the
 * components that later fill them. The root gets its ExchangeActivityControllor first, because the
 * close button's callback captures it. BuildPrize then makes one card per slot, each with its own
 * ExchangeActivityItem, and the result goes into the controller's itemArray. The texts set here
 * are placeholders until the controller's InitData runs.
 */
#include "game/activities/ExchangeActivityBox.h"

#include <string>

#include "engine/Node.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/activities/ActivityBoxKit.h"
#include "game/activities/ExchangeActivityControllor.h"
#include "game/activities/ExchangeActivityItem.h"
#include "game/flow/RaceBoxKit.h"
#include "game/menu/MenuBoxKit.h"

namespace game {

using engine::Vec2;
using engine::Vec4;

namespace {

constexpr Vec2 kCardSize{196.f, 300.f};
constexpr float kCardSpacing = 208.f;
constexpr float kCardY = -40.f;

ExchangeActivityItem* BuildPrize(RaceBoxKit& kit, ActivityBoxKit& frame, engine::Node* parent, int i) {
    const std::string n = std::to_string(i + 1);
    // Offsets are centred on 1.5, the middle of indexes 0 to 3: the cards sit at x = -312, -104,
    // 104 and 312. With cards 196 wide and a step of 208, a gap of 12 stays between neighbours.
    engine::Node* card =
        kit.Group(parent, "ExchangeItem" + n, Vec2(kCardSpacing * (static_cast<float>(i) - 1.5f), kCardY));
    auto* item = card->AddComponent<ExchangeActivityItem>();
    kit.Sprite(card, "CardBack", "rank_row", Vec2(0.f), kCardSize, 1)->color =
        Vec4(0.55f, 0.62f, 0.85f, 0.9f);
    item->titleText = kit.Label(card, "TitleText", "", Vec2(0.f, 110.f), 24.f, 3, RaceBoxKit::kGold);
    item->titleText->maxWidth = kCardSize.x - 20.f;
    item->iconImage =
        kit.Sprite(card, "PrizeIcon", "activity_exchange", Vec2(0.f, 40.f), Vec2(80.f, 80.f), 2);
    kit.Sprite(card, "EggIcon", "coloregg_icon", Vec2(-42.f, -30.f), Vec2(36.f, 36.f), 2);
    item->priceText = kit.Label(card, "PriceText", "0", Vec2(10.f, -30.f), 26.f, 3);
    kit.Label(card, "RestTitle", "Left:", Vec2(-30.f, -66.f), 20.f, 3, RaceBoxKit::kKeyHint);
    item->restText = kit.Label(card, "RestText", "0", Vec2(30.f, -66.f), 20.f, 3, RaceBoxKit::kKeyHint);
    engine::UIButton* buy = kit.TextButton(card, "ExchangeBuyBtn" + n, "Buy", Vec2(0.f, -115.f),
                                           Vec2(160.f, 56.f), [item] { item->OnClick(); });
    item->GetBtn = buy->node();
    // Same place and size as the buy button: SetData shows exactly one of the two, so they swap
    // without the card changing its layout.
    item->grayBtnText = frame.GrayButton(card, "GrayBtn", Vec2(0.f, -115.f), Vec2(160.f, 56.f), "");
    // GrayButton returns the caption label, while the whole button has to be shown or hidden,
    // hence the label's parent.
    item->GrayBtn = item->grayBtnText->node()->parent();
    return item;
}

}  // namespace

engine::Node* BuildExchangeActivity(engine::World& world) {
    RaceBoxKit kit(world);
    ActivityBoxKit frame(kit);
    engine::Node* root = kit.Root("ExchangeActivity");
    auto* box = root->AddComponent<ExchangeActivityControllor>();
    menubox::DialogTween(root);
    frame.Frame(root, "Egg Exchange", Vec2(0.f, -40.f), Vec2(900.f, 560.f), "ExchangeCloseBtn",
                [box] { box->CloseOnClick(); });
    box->datatimeText = kit.Label(root, "DataTime", "", Vec2(-200.f, 150.f), 22.f, 3, RaceBoxKit::kKeyHint);
    kit.Sprite(root, "EggIcon", "coloregg_icon", Vec2(180.f, 150.f), Vec2(40.f, 40.f), 2);
    box->eggCountText = kit.Label(root, "EggCount", "0", Vec2(250.f, 150.f), 28.f, 3);
    for (int i = 0; i < ExchangeActivityControllor::kItemCount; ++i)
        box->itemArray[static_cast<size_t>(i)] = BuildPrize(kit, frame, root, i);
    box->statusText = kit.Label(root, "StatusText", "", Vec2(0.f, -284.f), 19.f, 3, RaceBoxKit::kKeyHint);
    box->statusText->maxWidth = 820.f;
    return root;
}

}  // namespace game
