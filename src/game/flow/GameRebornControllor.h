#pragma once
// GameRebornControllor: the second-chance box, offered when the player runs out of time. Taking
// it continues the race (20 more seconds and a free speed-up); closing it ends the race as a
// loss. The chance is free on levels 1 and 2, when the tutorial opened the box, and while the
// player has free chances left; otherwise it costs jewels. The tutorial opens the box on the
// player's first knock-out in a level race, with its step over the continue button.

#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
class UILabel;
}  // namespace engine

namespace game {

class GameRebornControllor : public UIBoxBase {
  public:
    // How a second chance is paid for.
    enum class RebornCost { FreeByLevel, FreeByGuide, FreeByAllowance, Jewels };

    // The second-chance box of the running race; null when no race scene is up.
    static inline GameRebornControllor* Instance = nullptr;

    // Free second chances a player has in all (the profile counts those used).
    int freeRebornAllowance = 3;
    // Jewels a second chance costs once the free ones are used.
    int rebornJewelCost = 5;
    // The tutorial opened the box (its step points at the free chance).
    bool isGuideReborn = false;
    // The bubble of the tutorial's second-chance step.
    static constexpr int kGuideBubble = 5;
    // The offer's texts: "Free" or the price, and the jewel group shown with a price.
    engine::UILabel* costText = nullptr;
    engine::Node* jewelCostGO = nullptr;

    // How a second chance taken now would be paid for.
    RebornCost CurrentCost() const;
    // The tutorial opens this knock-out's box: a level race, the tutorial on, and its
    // second-chance step not taken yet.
    static bool TutorialKnockOut();

    void Awake() override;
    void OnDestroy() override;

    void Init() override;
    void Show() override;
    void Hide() override;
    // Same as closing.
    void Back() override;

    // Takes the second chance (nothing happens when it cannot be paid).
    void RebornOnClick();
    // Declines it: the race ends as a loss.
    void CloseOnClick();
};

}  // namespace game
