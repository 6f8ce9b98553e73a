/*
 * Shows one prize of the exchange box and carries out its purchase. SetData takes a store row,
 * passes it through Offered and picks the buy or the gray button by CanBuy. OnClick settles an
 * in-game prize on the spot, whereas a real-world prize first asks for a phone number and is
 * settled in InPutCallBack. Both paths write the changed row to the store before Refresh, because
 * the redraw reads every row from there again.
 */
#include "game/activities/ExchangeActivityItem.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/activities/ActivityReward.h"
#include "game/activities/AwardItemBoxControllor.h"
#include "game/activities/ExchangeActivityControllor.h"
#include "game/activities/PhoneNumberRequest.h"
#include "game/data/ConvertTool.h"
#include "game/data/RewardData.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/profile/PlayerData.h"
#include "game/ui/UIModuleManager.h"

namespace game {
namespace {

using Item = PlayerData::ItemType;

int Eggs() {
    return PlayerData::Instance().GetItemNum(Item::ColorEgg);
}

// The exchange box's prize of `awardId` now (the box's rows outlive no scene).
ExchangeActivityItem* PrizeOf(int awardId) {
    ExchangeActivityControllor* box = ExchangeActivityControllor::Instance;
    if (!box) return nullptr;
    // Slots can be null, and the first prize with the id wins; null comes back when none matches.
    for (ExchangeActivityItem* item : box->itemArray)
        if (item && item->data.awardId == awardId) return item;
    return nullptr;
}

void Refresh() {
    if (ExchangeActivityControllor* box = ExchangeActivityControllor::Instance) box->InitData();
}

}  // namespace

// Splits at the first star: "2*500" gives rewardId 2 and count 500, while "500" has no star and
// fails. Use the two outputs only after true, since the first may be written before the second
// fails.
bool ExchangeActivityItem::ParseAward(const std::string& text, int& rewardId, int& count) {
    const size_t star = text.find('*');
    if (star == std::string::npos) return false;
    return ConvertTool::TryParseInt(text.substr(0, star), rewardId) &&
           ConvertTool::TryParseInt(text.substr(star + 1), count);
}

// Eggs equal to the price are enough here. Award ids start at 1 and the server's probabilities at
// 0, hence the minus one; only real-world prizes depend on them.
bool ExchangeActivityItem::CanBuy() const {
    const int eggs = Eggs();
    if (eggs < data.price || data.rest < 1 || data.isGet) return false;
    if (!data.isTrueGift) return true;
    return ExchangeActivityData::Instance().GetServerProbability(data.awardId - 1) > 0;
}

// Works on a copy, so the store's own row keeps its real rest. In-game prizes pass through
// unchanged; a real-world one needs a probability of at least 1, the activity enabled and a user
// state of -1.
ExchangeActivityData::DataStruct ExchangeActivityItem::Offered(ExchangeActivityData::DataStruct d) {
    if (!d.isTrueGift) return d;
    ExchangeActivityData& store = ExchangeActivityData::Instance();
    // Until the prize store's server enables the prize and this player, none is left.
    if (store.GetServerProbability(d.awardId - 1) < 1 || !store.bActivityEnabled || store.iUserState != -1)
        d.rest = 0;
    return d;
}

void ExchangeActivityItem::SetData(const ExchangeActivityData::DataStruct& d) {
    // Must come before CanBuy, which judges the data member and not the argument.
    data = Offered(d);
    const bool buy = CanBuy();
    raceboxes::SetShown(GetBtn, buy);
    raceboxes::SetShown(GrayBtn, !buy);
    if (data.isTrueGift)
        raceboxes::SetText(grayBtnText, data.isGet ? kClaimedText : kUnavailableText);
    else
        raceboxes::SetText(grayBtnText, data.rest < 1 ? "Sold out" : "More eggs");
    raceboxes::SetText(titleText, data.name);
    raceboxes::SetText(priceText, std::to_string(data.price));
    raceboxes::SetText(restText, std::to_string(std::max(0, data.rest)));
    award = data.award;
    int rewardId = 0;
    int count = 0;
    if (iconImage)
        iconImage->spriteName = !data.isTrueGift && ParseAward(data.award, rewardId, count)
                                    ? ActivityReward::Icon(rewardId)
                                    : "activity_exchange";
}

void ExchangeActivityItem::OnClick() {
    // Checked again at the click, because an egg count change updates the label and the badge but
    // not the buttons, so the button may show an older state.
    if (!CanBuy()) {
        engine::Log::Info("ExchangeActivity: " + data.name + " cannot be bought now (" +
                          std::to_string(Eggs()) + " eggs, price " + std::to_string(data.price) + ", " +
                          std::to_string(data.rest) + " left)");
        return;
    }
    raceboxes::Play(AudioManger::SoundName::ButtonClick);
    if (!data.isTrueGift) {
        int rewardId = 0;
        int count = 0;
        PlayerData::ItemType type = Item::Coin;
        // All checks on the award come before the first change to the profile, so a malformed
        // award costs no eggs.
        if (!ParseAward(data.award, rewardId, count) || count <= 0 ||
            !RewardData::Instance().TryGetItemType(rewardId, type)) {
            engine::Log::Error("ExchangeActivity: the prize " + data.name + " has the award \"" + data.award +
                               "\", which names no reward; nothing is bought");
            return;
        }
        PlayerData& profile = PlayerData::Instance();
        profile.AddItemNum(type, count);
        profile.ReduceItemNum(Item::ColorEgg, data.price);
        engine::Log::Info("ExchangeActivity: bought " + data.name + " for " + std::to_string(data.price) +
                          " eggs: credited " + std::to_string(count) + " " + PlayerData::ItemTypeName(type));
        if (AwardItemBoxControllor* awardBox = AwardItemBoxControllor::Instance) {
            awardBox->InitData(rewardId, count, nullptr);
            if (UIModuleManager* boxes = UIModuleManager::Current())
                boxes->ShowModule(UISceneModuleType::AwardItemBox);
        }
        data.rest -= 1;
        // The store is written at once: the game saves the profile as it closes, but not the
        // store, and a prize bought must not come back with its eggs gone.
        ExchangeActivityData& store = ExchangeActivityData::Instance();
        // Has to happen before the Refresh at the end: with 3 left, data says 2 now, and a redraw
        // from an unchanged store would bring back the 3.
        store.SetItemData(data);
        if (!store.SaveData()) engine::Log::Error("ExchangeActivity: the prize store could not be saved");
    } else {
        // The callback captures the id and not this, since the box may be gone by the time the
        // number is confirmed. PrizeOf then looks the item up again, and nothing happens if there
        // is none.
        const int awardId = data.awardId;
        PhoneNumberRequest::Ask([awardId] {
            if (ExchangeActivityItem* prize = PrizeOf(awardId)) prize->InPutCallBack();
        });
    }
    // Redraws all cards, not just this one, as the eggs spent may put other prizes out of reach.
    Refresh();
}

void ExchangeActivityItem::InPutCallBack() {
    ExchangeActivityData& store = ExchangeActivityData::Instance();
    data.rest = std::max(data.rest - 1, 0);
    // Once stored, this makes CanBuy false for the prize, so it can be claimed only once, whatever
    // rest says.
    data.isGet = true;
    store.SetItemData(data);
    store.SaveData();
    PlayerData::Instance().ReduceItemNum(Item::ColorEgg, data.price);
    store.SendAwardInfo(data.awardId);
    Refresh();
    store.InitFromServer();
}

}  // namespace game
