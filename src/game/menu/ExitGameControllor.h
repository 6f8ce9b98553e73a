#pragma once
// ExitGameControllor: the box the Back key opens over the main menu. "Quit" keeps the player's
// profile in its file and closes the game; "Cancel" (or Back) goes back to the menu.

#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
}

namespace game {

class ExitGameControllor : public UIBoxBase {
  public:
    // The exit box of the menu scene; null when no menu scene is up.
    static inline ExitGameControllor* Instance = nullptr;

    // Parts of the box (set by its template).
    engine::Node* goSureButton = nullptr;
    engine::Node* goCancelButton = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void Init() override;
    void Hide() override;
    void Back() override;

    void CancelOnClick();
    // Saves the profile, then quits the application.
    void SureOnClick();
};

}  // namespace game
