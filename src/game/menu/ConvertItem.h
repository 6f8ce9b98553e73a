#pragma once
// ConvertItem: one row of the fruit exchange: the item it gives and how many of it the player
// owns, the fruit it takes with a "have/need" bar, and the Convert button, shown only while the
// player has the fruit for one conversion (a hint shows what is missing otherwise). A row of the
// table that asks for no fruit at all can never be converted.

#include "engine/Component.h"
#include "game/profile/PlayerData.h"

namespace engine {
class Node;
class ParticleSystem;
class UIClippedSprite;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class ConvertItem : public engine::Component {
  public:
    // Parts of the row (set by its template).
    engine::ParticleSystem* particle = nullptr;
    engine::Node* goConvertButton = nullptr;
    engine::UISprite* IconImage = nullptr;
    engine::UILabel* TipText = nullptr;
    engine::UILabel* CountText = nullptr;
    engine::UISprite* FruitImage = nullptr;
    engine::UILabel* TitleText = nullptr;
    engine::UILabel* FruitCountText = nullptr;
    engine::UIClippedSprite* progress = nullptr;
    engine::ParticleSystem* OnClickParticle = nullptr;

    // The row id in the exchange table.
    int index = 0;
    // Fruit of the row's kind the player owns, and fruit one conversion takes.
    int fruitCount = 0;
    int totalCount = 0;
    // Item received and fruit paid.
    PlayerData::ItemType itemType = PlayerData::ItemType::Coin;
    PlayerData::ItemType fruitItemType = PlayerData::ItemType::Apple;
    // The row can be converted now.
    bool convertFlag = false;

    // Shows row `row` of the exchange table.
    void Init(int row);
    // Reads the counts again and shows them.
    void InitData();
    void SetIconImage(const std::string& name);
    void SetFruitImage(const std::string& name);
    void SetTitleText(const std::string& text);
    void SetCountText(int n);
    void SetFruitCountText(int have, int need);
    // Owned fruit over fruit needed: at 1 or more the Convert button shows (bar full), below it
    // the hint and the bar at `p`.
    void SetProgress(float p);
    // The Convert button: `totalCount` fruit for one item, when the player has them.
    void ConvertOnClick();

    // The hint under a row that cannot be converted: "Collect 1 more" (the fruit's picture is
    // above it).
    static std::string TipString(int have, int need);
};

}  // namespace game
