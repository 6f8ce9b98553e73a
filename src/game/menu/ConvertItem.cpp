/*
 * Drives one exchange card. Init reads the row's fixed data from the table, and InitData reads the
 * player's counts and derives the texts, the bar and convertFlag from them. ConvertOnClick checks
 * the counts once more, swaps fruit for one item, has the whole box refreshed and saves the
 * profile. The box reads convertFlag for its badge, so it is only as fresh as the last InitData.
 */
#include "game/menu/ConvertItem.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/UIClippedSprite.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/data/ConvertCenterData.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/menu/ConvertCenterControllor.h"
#include "game/services/CollectInfoEvent.h"

namespace game {

using Sound = AudioManger::SoundName;

// With 3 of 10 the tip reads "Collect 7 more"; a surplus is held at 0, and a need of 0 or less
// gives "Not on offer".
std::string ConvertItem::TipString(int have, int need) {
    if (need <= 0) return "Not on offer";
    return "Collect " + std::to_string(std::max(need - have, 0)) + " more";
}

// InitData comes last because it needs both item types and totalCount; run earlier, it would work
// with the values of a previous row or the defaults.
void ConvertItem::Init(int row) {
    index = row;
    const ConvertCenterData& table = ConvertCenterData::Instance();
    itemType = table.GetItemType(row);
    fruitItemType = table.GetFruitItemType(row);
    SetIconImage(table.GetTargetIcon(row));
    SetFruitImage(table.GetMaterialIcon(row));
    SetTitleText(table.GetTargetName(row));
    totalCount = table.GetMaterialCount(row);
    if (totalCount <= 0)
        engine::Log::Warning("ConvertCenter: row " + std::to_string(row) +
                             " asks for no fruit; it cannot be converted");
    InitData();
}

// A negative fruit count is treated as 0, which keeps the ratio and the shown text from going
// below zero.
void ConvertItem::InitData() {
    PlayerData& profile = PlayerData::Instance();
    SetCountText(profile.GetItemNum(itemType));
    // The table's count was read once by Init (the table does not change while the game runs).
    fruitCount = std::max(profile.GetItemNum(fruitItemType), 0);
    SetFruitCountText(fruitCount, totalCount);
    raceboxes::SetText(TipText, TipString(fruitCount, totalCount));
    // A row that asks for no fruit has no finite ratio: it is never convertible.
    SetProgress(totalCount > 0 ? static_cast<float>(fruitCount) / static_cast<float>(totalCount) : 0.f);
}

void ConvertItem::SetIconImage(const std::string& name) {
    if (IconImage) IconImage->spriteName = name;
}

void ConvertItem::SetFruitImage(const std::string& name) {
    if (FruitImage) FruitImage->spriteName = name;
}

void ConvertItem::SetTitleText(const std::string& text) {
    raceboxes::SetText(TitleText, text);
}

void ConvertItem::SetCountText(int n) {
    raceboxes::SetText(CountText, "x" + std::to_string(n));
}

void ConvertItem::SetFruitCountText(int have, int need) {
    raceboxes::SetText(FruitCountText, std::to_string(have) + "/" + std::to_string(need));
}

// Decides whether the card is convertible: 3 of 10 fills the bar to 0.3 and shows the tip, while
// 10 of 10 or more fills it and shows the button.
void ConvertItem::SetProgress(float p) {
    convertFlag = p >= 1.f;
    raceboxes::SetShown(goConvertButton, convertFlag);
    if (TipText) raceboxes::SetShown(TipText->node(), !convertFlag);
    if (progress) progress->fillAmount = convertFlag ? 1.f : std::clamp(p, 0.f, 1.f);
}

void ConvertItem::ConvertOnClick() {
    raceboxes::Play(Sound::ButtonClick);
    // The counts as they are now: a press after another one has spent the fruit finds less.
    InitData();
    // Repeats the test on whole numbers before anything is spent, so a refused press only plays
    // the click and updates the card.
    if (totalCount <= 0 || fruitCount < totalCount) return;
    if (OnClickParticle) OnClickParticle->Play();
    raceboxes::Play(Sound::CashMachine);
    PlayerData& profile = PlayerData::Instance();
    // One press buys one item: with 25 fruit at a price of 10, two presses leave 15 and then 5,
    // and a third is refused.
    profile.ReduceItemNum(fruitItemType, totalCount);
    profile.AddItemNum(itemType, 1);
    // The box's refresh covers its own cards and the badge; without a box only this card is read
    // again.
    if (ConvertCenterControllor* box = ConvertCenterControllor::Instance) {
        box->RefreshData();
    } else {
        InitData();
    }
    if (particle) particle->Play();
    CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::ConvertCenter,
                                {"兑换类型", PlayerData::ItemTypeName(itemType)});
    // Saving after both changes puts the spent fruit and the gained item into the same save.
    profile.SaveData();
}

}  // namespace game
