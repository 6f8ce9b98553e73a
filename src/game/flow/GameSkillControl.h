#pragma once
// GameSkillControl: the start countdown (the GameSkill box), shown when the camera has swept
// round the player's car: "3", "2", "1", "go", one tick every 0.85 s, then the race starts.

#include <string>

#include "game/ui/UIBoxBase.h"

namespace engine {
class UISprite;
}

namespace game {

class GameSkillControl : public UIBoxBase {
  public:
    // The countdown box of the running race; null when no race scene is up.
    static inline GameSkillControl* Instance = nullptr;

    // Seconds per tick; the sprite grows to kTickScale and fades to kTickAlpha meanwhile.
    static constexpr float kTickTime = 0.85f;
    static constexpr float kTickScale = 1.5f;
    static constexpr float kTickAlpha = 0.5f;

    // The sprite showing the count.
    engine::UISprite* CountDownSprite = nullptr;
    // Number of ticks.
    float Duration = 4.f;
    // The sprite's alpha.
    float ColorA = 1.f;

    // The sprite of a tick, by the count before it: "Countdown_3" … "Countdown_1", then
    // "Countdown_go" once the count is 1 or less.
    static std::string TickSpriteName(int countBefore);

    void Awake() override;
    void OnDestroy() override;

    void Init() override;
    // Plays the countdown; at its end the race starts and the box hides.
    void Show() override;
    void Hide() override;

  private:
    engine::Routine IECountDown();
};

}  // namespace game
