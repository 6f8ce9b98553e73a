#pragma once
// ExchangeActivityItem: one prize of the prize-exchange box, bought with colour eggs. An
// in-game prize is credited at once and shown in the award box; a real-world prize needs the
// player's phone number and stays gray while the prize store's server has not enabled it.

#include "engine/Component.h"
#include "game/services/ExchangeActivityData.h"

namespace engine {
class Node;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class ExchangeActivityItem : public engine::Component {
  public:
    // The gray button's texts.
    static constexpr const char* kClaimedText = "已领取";
    static constexpr const char* kUnavailableText = "未能领取";

    // Parts of the prize (set by the box's template).
    engine::UILabel* titleText = nullptr;
    engine::UILabel* priceText = nullptr;
    engine::UILabel* restText = nullptr;
    engine::UILabel* grayBtnText = nullptr;
    engine::Node* GetBtn = nullptr;
    engine::Node* GrayBtn = nullptr;
    // The prize's picture: the reward's icon, or the exchange's seal for a real-world prize.
    engine::UISprite* iconImage = nullptr;

    // "reward id*count" of an in-game prize.
    std::string award;
    // The prize shown.
    ExchangeActivityData::DataStruct data;

    // Shows prize `d` and whether the player can buy it now.
    void SetData(const ExchangeActivityData::DataStruct& d);
    // Buys the prize (nothing when the eggs do not reach its price or none is left).
    void OnClick();
    // The phone number for a real-world prize was confirmed: the prize is the player's.
    void InPutCallBack();
    // Whether the claim button shows for the prize now.
    bool CanBuy() const;

    // The prize as offered now: a real-world prize the prize store's server has not enabled
    // (for this player) has none left.
    static ExchangeActivityData::DataStruct Offered(ExchangeActivityData::DataStruct d);
    // Reads "reward id*count"; false when the text is not two whole numbers.
    static bool ParseAward(const std::string& text, int& rewardId, int& count);
};

}  // namespace game
