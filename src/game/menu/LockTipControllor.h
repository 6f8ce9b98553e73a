#pragma once
// LockTipControllor: the small box that tells the player the endless mode is still locked (and
// at which level it opens), or that it has just been unlocked. It slides in from the left and
// back out when closed.

#include <string>

#include "game/menu/LockTipType.h"
#include "game/ui/UIBoxBase.h"

namespace engine {
class UILabel;
}  // namespace engine

namespace game {

class LockTipControllor : public UIBoxBase {
  public:
    // The lock tip of the menu scene; null when no menu scene is up.
    static inline LockTipControllor* Instance = nullptr;
    // Seconds of the slide in and out.
    static constexpr float kSlideSeconds = 0.4f;

    // The text shown (set by the box's template) and its two messages; "%d" in tipStr1 becomes
    // the level that opens the endless mode.
    engine::UILabel* tipText = nullptr;
    std::string tipStr1 = "Endless mode opens once you reach level %d. Keep racing!";
    std::string tipStr2 = "Endless mode is open! Race it from the main menu.";

    void Awake() override;
    void OnDestroy() override;

    void Init() override;
    // Picks the message.
    void InitData(LockTipType type);
    // Slides in from the left.
    void Show() override;
    // Slides back out to the left.
    void Hide() override;
    void Back() override;
    // The OK and close buttons.
    void CloseOnClick();

    // The message shown for a type.
    std::string TipText(LockTipType type) const;
};

}  // namespace game
