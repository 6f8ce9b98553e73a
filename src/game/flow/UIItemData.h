#pragma once
// UIItemData: one of the HUD's skill buttons (speed-up, fly bomb, shield): the number of stored
// items it can spend, the price of a use when none is stored, and its cool-down overlay.

#include "engine/Component.h"
#include "game/profile/PlayerData.h"

namespace engine {
class Node;
class UIClippedSprite;
class UILabel;
}  // namespace engine

namespace game {

class UIItemData : public engine::Component {
  public:
    // The cool-down overlay, shrinking from the top as the cool-down runs out.
    engine::UIClippedSprite* ClippedSprite = nullptr;
    // The stored count ("X3"), the price texts and their groups.
    engine::UILabel* UINumberText = nullptr;
    engine::UILabel* UIJewelCostText = nullptr;
    engine::UILabel* UICoinCostText = nullptr;
    engine::Node* UIJewelCostObj = nullptr;
    engine::Node* UICoinCostObj = nullptr;
    // The shield's glow on its button.
    engine::Node* ProtectShieldParticle = nullptr;
    // The profile item the button spends.
    PlayerData::ItemType SkillType = PlayerData::ItemType::SpeedUp;
    // Length of the cool-down, seconds.
    float skillTime = 0.f;
    // Seconds of cool-down left.
    float coolTime = 0.f;
    // The button is cooling down.
    bool coolFlag = false;

    // The price of one use of a skill item when none is stored: its currency (jewels unless
    // the price table names another item) and its amount; false when the table gives no price.
    static bool SkillPrice(PlayerData::ItemType type, PlayerData::ItemType* currency, int* cost);
    // The prop a skill item fires (speed-up, fly bomb, shield); 0 for other items.
    static int SkillPropType(PlayerData::ItemType type);

    // Sets the button up for `type`: its stored count, its cool-down length, no cool-down.
    void Init(PlayerData::ItemType type);
    // Shows "X" + the count, or the price when none is stored ("X0" on the shield button).
    void SetNumberText(int number);
    // Starts the cool-down (only while the button is shown); paused frames do not count.
    void ShowClippedEffect();
    // Ends the cool-down at once.
    void HideClippedEffect();

  private:
    void SetOverlay(float fill);
    engine::Routine IECoolDown();
};

}  // namespace game
