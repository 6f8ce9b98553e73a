/*
 * Shows one offer of the strength box and carries out its purchase. Init copies the row's amount,
 * price and currency into fields through the setters, and BuyButtonOnClick works from those fields
 * without reading the table again. iItemID has to be set before Init, and it also names the row's
 * icon tween.
 */
#include "game/menu/StrengthItem.h"

#include <string>

#include "engine/Node.h"
#include "engine/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/data/StrengthData.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/services/CollectInfoEvent.h"

namespace game {

using Sound = AudioManger::SoundName;

void StrengthItem::OnDestroy() {
    engine::Tweens::Kill(TweenId());
}

// The row number keeps the tweens apart: row 2 uses "StrengthIcon2", so killing its jump leaves
// the other rows' icons alone.
std::string StrengthItem::TweenId() const {
    return "StrengthIcon" + std::to_string(iItemID);
}

void StrengthItem::Init() {
    const StrengthData& table = StrengthData::Instance();
    count = table.GetCount(iItemID);
    costCount = table.GetCostCount(iItemID);
    SetCountText(count);
    SetItemType(table.GetItemType(iItemID));
    SetCostTypeImage(table.GetTypeName(iItemID));
    SetCostCountText(costCount);
}

void StrengthItem::SetCountText(int strength) {
    count = strength;
    raceboxes::SetText(CountText, "x" + std::to_string(strength));
    raceboxes::SetText(CountTipsText, std::to_string(strength) + " strength");
}

// Only remembered for the purchase; the picture of the currency is set separately by
// SetCostTypeImage.
void StrengthItem::SetItemType(PlayerData::ItemType type) {
    itemType = type;
}

void StrengthItem::SetCostTypeImage(const std::string& sprite) {
    if (CostTypeImage) CostTypeImage->spriteName = sprite;
}

void StrengthItem::SetCostCountText(int price) {
    costCount = price;
    raceboxes::SetText(CostCountText, std::to_string(price));
}

bool StrengthItem::BuyButtonOnClick() {
    raceboxes::Play(Sound::ButtonClick);
    PlayerData& profile = PlayerData::Instance();
    // A row whose price or amount the table left at nothing sells nothing.
    if (costCount < 0 || count <= 0 || profile.GetItemNum(itemType) < costCount) return false;
    // Reached only when the balance covers the price; holding exactly the price is enough, so 100
    // coins buy an offer costing 100.
    ShowIconAnimation();
    profile.ReduceItemNum(itemType, costCount);
    profile.AddItemNum(PlayerData::ItemType::Strength, count);
    CollectInfoEvent::SendEventWithCount(CollectInfoEvent::EventType::Strength_Buy, std::to_string(count),
                                         {"Strength", std::to_string(count)});
    return true;
}

void StrengthItem::ShowIconAnimation() {
    engine::Node* icon = tranIconForAnimation;
    if (!icon) return;
    const std::string id = TweenId();
    // A second purchase during the jump would otherwise start from an enlarged icon and yoyo back
    // to that size, so the old tween is stopped and the scale put back to 1 first.
    engine::Tweens::Kill(id);
    icon->SetLocalScale(engine::Vec3(1.f));
    // Two yoyo loops go from 1 to 1.35 and back, 0.15 seconds each way.
    engine::Tweens::Scale(icon, 1.35f, 0.15f)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetLink(icon)
        .SetId(id);
}

}  // namespace game
