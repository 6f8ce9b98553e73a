#pragma once
// GamePauseControllor: the pause box. It freezes the race with its music and sounds; continuing
// (or Back) closes it and hands over to the three-second resume countdown. It can also restart
// the race (one strength) or leave it for the main menu.

#include "game/ui/UIBoxBase.h"

namespace game {

class GamePauseControllor : public UIBoxBase {
  public:
    // The pause box of the running race; null when no race scene is up.
    static inline GamePauseControllor* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void Init() override;
    // Freezes the race and comes on screen.
    void Show() override;
    // Goes off screen and starts the resume countdown.
    void Hide() override;
    // Same as continue.
    void Back() override;

    // The box's buttons.
    void ContinueOnClick();
    // Restarts the race when the player has a strength left (it takes one); otherwise nothing.
    void RestartOnClick();
    void MainMenuOnClick();
};

}  // namespace game
