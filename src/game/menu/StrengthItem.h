#pragma once
// StrengthItem: one offer of the strength box: so much strength for so many coins or jewels
// (a StrengthData row). A player short of the price buys nothing.

#include "engine/Component.h"
#include "game/profile/PlayerData.h"

namespace engine {
class Node;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class StrengthItem : public engine::Component {
  public:
    // Parts of the row (set by its template).
    engine::Node* goBuyButton = nullptr;
    engine::Node* tranIconForAnimation = nullptr;
    engine::UILabel* CountText = nullptr;
    engine::UISprite* CostTypeImage = nullptr;
    engine::UILabel* CostCountText = nullptr;
    engine::UILabel* CountTipsText = nullptr;

    // The StrengthData row, the strength it gives, its price and the currency paid.
    int iItemID = 0;
    int count = 0;
    int costCount = 0;
    PlayerData::ItemType itemType = PlayerData::ItemType::Jewel;

    void OnDestroy() override;

    // Reads row iItemID and shows it.
    void Init();
    void SetCountText(int strength);
    void SetItemType(PlayerData::ItemType type);
    void SetCostTypeImage(const std::string& sprite);
    void SetCostCountText(int price);
    // Buys the offer when the player holds the price; true when it was bought.
    bool BuyButtonOnClick();
    // The strength icon's little jump after a purchase.
    void ShowIconAnimation();

  private:
    std::string TweenId() const;
};

}  // namespace game
