#pragma once
// ComplainControllor: the customer-service box: a title and the contact number the host gives
// (PlatformSetting's telephone number). Showing it reports the level the player is on.

#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
class UILabel;
}  // namespace engine

namespace game {

class ComplainControllor : public UIBoxBase {
  public:
    // The complaint box of the menu scene; null when no menu scene is up.
    static inline ComplainControllor* Instance = nullptr;

    // Parts of the box (set by its template).
    engine::Node* goCloseBtn = nullptr;
    engine::Node* goComplainBtn = nullptr;
    engine::UILabel* PhoneComplainTitle = nullptr;
    engine::UILabel* PhoneComplainNO = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void Init() override;
    // Fills the contact number and reports the selected level to the analytics.
    void Show() override;
    void Hide() override;
    void Back() override;

    void CloseOnClick();
    // Plays the click and closes the box: a complaint goes through the number shown.
    void ComplainOnClick();
    // Nothing to send from the game itself.
    void Complain() {}
};

}  // namespace game
