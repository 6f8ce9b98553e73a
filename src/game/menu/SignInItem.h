#pragma once
// SignInItem: one row of the sign-in box showing a day of the seven-day cycle: its title, one icon
// and "+N" per reward (a car the player owns already shows the reward paid instead), the claimed
// mark and three bursts played when the day is claimed.

#include <vector>

#include "engine/Component.h"

namespace engine {
class Node;
class ParticleSystem;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class SignInItem : public engine::Component {
  public:
    // Parts of the row (set by the box's template); one icon and count per reward slot.
    engine::UILabel* TitleText = nullptr;
    std::vector<engine::UISprite*> IconImages;
    std::vector<engine::UILabel*> CountTexts;
    engine::Node* GetedImage = nullptr;
    std::vector<engine::ParticleSystem*> particles;

    // The day shown (1 … 7; 0 before Init).
    int day = 0;

    // Shows day `day`'s title and rewards; slots beyond its rewards are hidden.
    void Init(int day);
    // Shows or hides the claimed mark.
    void GetedReward(bool claimed);
    // Plays burst `index` (0 … 2; every one for -1).
    void PlayParticleEffect(int index);
};

}  // namespace game
