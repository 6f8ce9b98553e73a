#pragma once
// GuideItem: a tutorial trigger on the road. When the player's car drives through it on the
// first levels the race pauses and the tutorial shows the step it names (TutorialGuide); in every
// case it then switches itself off. Without the tutorial (a race started from the command line)
// and in the endless mode it does nothing.

#include <optional>
#include <string>

#include "game/profile/UIGuideType.h"
#include "game/race/ItemBase.h"

namespace game {

// The race steps of the tutorial a road trigger can start.
enum class GameGuideStep { Left = 0, Right = 1, UseCurProp = 2, UseFlyBmob = 3, UseSpeedup = 4 };

// The member name of a step ("" outside the enumeration).
std::string GameGuideStepName(GameGuideStep step);

class GuideItem : public ItemBase {
  public:
    // The step this trigger starts (from the item's other info).
    GameGuideStep curStep = GameGuideStep::Left;
    // The tutorial step this trigger asked for the last time the player touched it (none when
    // its condition did not hold).
    std::optional<UIGuideType> shownStep;

    // Only the player's car counts, and nothing happens in endless mode or without the tutorial.
    void GetItem(PropControl* propCon) override;
    void Init() override;

    // The tutorial step `step` shows at the player's current challenge level `level` with the
    // stored items, or none when its condition does not hold.
    static std::optional<UIGuideType> StepFor(GameGuideStep step, int level, int flyBombs, int speedUps);
};

}  // namespace game
