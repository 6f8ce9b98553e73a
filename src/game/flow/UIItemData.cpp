/*
 * Runs one skill button: its label shows either the stored count or the price of a use, and a
 * coroutine shrinks the overlay while a cool-down lasts. Init stores the item type before it calls
 * SetNumberText, which reads SkillType to choose between count and price. ShowClippedEffect,
 * IECoolDown and HideClippedEffect share coolTime and coolFlag.
 */
#include "game/flow/UIItemData.h"

#include <string>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/UIClippedSprite.h"
#include "engine/ui/UILabel.h"
#include "game/data/BuySkillData.h"
#include "game/data/PropConfigData.h"
#include "game/data/PropType.h"
#include "game/race/GameData.h"

namespace game {

using Item = PlayerData::ItemType;

namespace {

void SetShown(engine::Node* n, bool shown) {
    if (n) n->SetActive(shown);
}

void SetText(engine::UILabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

bool UIItemData::SkillPrice(Item type, Item* currency, int* cost) {
    const int id = static_cast<int>(type);
    const BuySkillData& prices = BuySkillData::Instance();
    const std::string buyType = prices.GetBuyType(id);
    Item paidWith = Item::Jewel;
    // An empty buy type skips the parse and means jewels without a warning; only a name that fails
    // to parse is logged.
    if (!buyType.empty() && !PlayerData::ParseItemType(buyType, &paidWith)) {
        engine::Log::Warning("BuySkillData: item " + std::to_string(id) + " is priced in \"" + buyType +
                             "\", which is no item; jewels are asked instead");
        paidWith = Item::Jewel;
    }
    const int price = prices.GetCostValue(id);
    // Either pointer may be null, and both results are written even when the return value is
    // false.
    if (currency) *currency = paidWith;
    if (cost) *cost = price;
    // A missing or zero price must not make a skill free.
    return price > 0;
}

int UIItemData::SkillPropType(Item type) {
    switch (type) {
        case Item::SpeedUp:
            return static_cast<int>(PropType::SpeedUp);
        case Item::FlyBomb:
            return static_cast<int>(PropType::FlyBmob);
        case Item::ProtectShield:
            return static_cast<int>(PropType::Shield);
        default:
            return 0;
    }
}

void UIItemData::Init(Item type) {
    SkillType = type;
    SetNumberText(PlayerData::Instance().GetItemNum(type));
    const int prop = SkillPropType(type);
    skillTime = prop ? PropConfigData::Instance().GetSkillTime(prop) : 0.f;
    HideClippedEffect();
}

void UIItemData::SetNumberText(int number) {
    const bool stored = number >= 1;
    const bool shield = SkillType == Item::ProtectShield;
    Item currency = Item::Jewel;
    int cost = 0;
    // The price table is read only with no stored item and off the shield button. With number 0
    // and a price of 300 coins, the count is hidden and the coin group shows 300.
    const bool priced = !stored && !shield && SkillPrice(SkillType, &currency, &cost);
    SetShown(UINumberText ? UINumberText->node() : nullptr, stored || shield || !priced);
    SetText(UINumberText, "X" + std::to_string(stored ? number : 0));
    const bool coinPrice = priced && currency == Item::Coin;
    // A currency other than coins lands in the jewel group.
    SetShown(UIJewelCostObj, priced && !coinPrice);
    SetShown(UICoinCostObj, coinPrice);
    SetText(coinPrice ? UICoinCostText : UIJewelCostText, std::to_string(cost));
}

void UIItemData::SetOverlay(float fill) {
    if (!ClippedSprite) return;
    ClippedSprite->node()->SetActive(fill > 0.f);
    ClippedSprite->fillAmount = fill;
}

void UIItemData::ShowClippedEffect() {
    if (!IsActiveAndEnabled()) return;
    coolTime = skillTime;
    coolFlag = true;
    SetOverlay(skillTime > 0.f ? 1.f : 0.f);
    StartRoutine("IECoolDown", IECoolDown());
}

void UIItemData::HideClippedEffect() {
    // Stopping the routine skips its closing lines, so the flag and the overlay are reset here.
    StopRoutine("IECoolDown");
    coolTime = 0.f;
    coolFlag = false;
    SetOverlay(0.f);
}

engine::Routine UIItemData::IECoolDown() {
    while (coolTime > 0.f) {
        co_await engine::NextFrame{};
        if (!GameData::Instance || !GameData::Instance->IsPause()) coolTime -= engine::Time::deltaTime;
        // With skillTime 8 and coolTime 2 the overlay is a quarter full; a last step below zero
        // gives 0.
        SetOverlay(coolTime > 0.f && skillTime > 0.f ? coolTime / skillTime : 0.f);
    }
    coolFlag = false;
    SetOverlay(0.f);
}

}  // namespace game
