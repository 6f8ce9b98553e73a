/*
 * Turns the player's drive through a road trigger into a tutorial bubble. GetItem filters out the
 * cases that do not count, asks StepFor whether the step applies to the current level and stored
 * items, and passes a matching step to the tutorial guide. The trigger is used up even when no
 * step applies.
 */
#include "game/props/GuideItem.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "game/profile/PlayerData.h"
#include "game/props/PropControl.h"
#include "game/props/TutorialGuide.h"
#include "game/services/CollectInfoEvent.h"

namespace game {

std::string GameGuideStepName(GameGuideStep step) {
    switch (step) {
        case GameGuideStep::Left:
            return "Left";
        case GameGuideStep::Right:
            return "Right";
        case GameGuideStep::UseCurProp:
            return "UseCurProp";
        case GameGuideStep::UseFlyBmob:
            return "UseFlyBmob";
        case GameGuideStep::UseSpeedup:
            return "UseSpeedup";
    }
    return "";
}

// The first three steps depend on the level alone; the last two also need a stored item.
// UseSpeedup at level 2 with one speed-up gives its guide, but with none, or at level 3, it gives
// nothing.
std::optional<UIGuideType> GuideItem::StepFor(GameGuideStep step, int level, int flyBombs, int speedUps) {
    switch (step) {
        case GameGuideStep::Left:
            if (level == 1) return UIGuideType::GamePlayerUILeftGuide;
            break;
        case GameGuideStep::Right:
            if (level == 1) return UIGuideType::GamePlayerUIRightGuide;
            break;
        case GameGuideStep::UseCurProp:
            if (level == 1) return UIGuideType::GamePlayerUIUseCurPropGuide;
            break;
        case GameGuideStep::UseFlyBmob:
            if (level == 2 && flyBombs > 0) return UIGuideType::GamePlayerUIUseFlyBmobGuide;
            break;
        case GameGuideStep::UseSpeedup:
            if (level == 2 && speedUps > 0) return UIGuideType::GamePlayerUIUseSpeedupGuide;
            break;
    }
    return std::nullopt;
}

void GuideItem::Init() {
    ItemBase::Init();
    // Forgets the step of an earlier touch, so the trigger starts with none.
    shownStep.reset();
}

void GuideItem::GetItem(PropControl* propCon) {
    if (!propCon || !propCon->isPlayer) return;
    // A race without the tutorial (started from the command line) has no road steps: the
    // trigger stays where it is, as in the endless mode.
    TutorialGuide* guide = TutorialGuide::Current;
    if (!guide) return;
    PlayerData& profile = PlayerData::Instance();
    if (profile.IsWuJinGameMode()) return;
    shownStep = StepFor(curStep, profile.GetCurrentChallengeLevel(),
                        profile.GetItemNum(PlayerData::ItemType::FlyBomb),
                        profile.GetItemNum(PlayerData::ItemType::SpeedUp));
    // Switching off and sending the event come before the check of the step, so a level 2 player
    // without fly bombs still uses up a UseFlyBmob trigger and is counted, with no bubble shown.
    node()->SetActive(false);
    CollectInfoEvent::SendEvent(std::string("Step"), {GameGuideStepName(curStep)});
    if (!shownStep) return;
    engine::Log::Info("tutorial step " + UIGuideTypeName(*shownStep) + " on the road");
    // The bubble of a road step has the step's own number.
    guide->ShowRaceStep(*shownStep, static_cast<int>(*shownStep));
}

}  // namespace game
