#pragma once
// UIItemData: one of the HUD's skill buttons (speed-up, fly bomb, shield) and its cool-down.

#include "engine/Component.h"
#include "game/profile/PlayerData.h"

namespace game {

class UIItemData : public engine::Component {
  public:
    // The profile item the button spends.
    PlayerData::ItemType SkillType = PlayerData::ItemType::SpeedUp;
    // Length of the cool-down, seconds.
    float skillTime = 0.f;
    // Seconds of cool-down left.
    float coolTime = 0.f;
    // The button is cooling down.
    bool coolFlag = false;

    // Starts the cool-down (only while the button is shown); paused frames do not count.
    void ShowClippedEffect();
    // Ends the cool-down at once.
    void HideClippedEffect();

  private:
    engine::Routine IECoolDown();
};

}  // namespace game
