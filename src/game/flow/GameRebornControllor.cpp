/*
 * Offers a second chance after a knock-out and settles its price. CurrentCost decides how the
 * chance is paid for: Show asks it for the price text, and RebornOnClick asks again at the click.
 * Both ways out hide the box, clear isGuideReborn and then call the race flow, either to continue
 * the race or to end it.
 */
#include "game/flow/GameRebornControllor.h"

#include <string>

#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "game/flow/GameController.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/profile/PlayerData.h"
#include "game/props/TutorialGuide.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/UIModuleManager.h"

namespace game {

using Sound = AudioManger::SoundName;
using Item = PlayerData::ItemType;

void GameRebornControllor::Awake() {
    Instance = this;
}

void GameRebornControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameRebornControllor::Init() {
    Instance = this;
    UIBoxBase::Init();
}

// The first match wins, so a chance that is free by level or guide does not use up the allowance.
// With an allowance of 3, a player who has used 0, 1 or 2 still gets one free; at 3 the price is
// in jewels.
GameRebornControllor::RebornCost GameRebornControllor::CurrentCost() const {
    PlayerData& profile = PlayerData::Instance();
    if (!profile.IsWuJinGameMode() && profile.GetSelectedLevel() <= 2) return RebornCost::FreeByLevel;
    if (isGuideReborn) return RebornCost::FreeByGuide;
    if (profile.GetFreeRebornTimes() < freeRebornAllowance) return RebornCost::FreeByAllowance;
    return RebornCost::Jewels;
}

bool GameRebornControllor::TutorialKnockOut() {
    // The tutorial's first knock-out: a level race run out of time while the second-chance step
    // has not been taken yet (taking it marks it done, so it shows once).
    PlayerData& profile = PlayerData::Instance();
    return TutorialGuide::On() && !profile.IsWuJinGameMode() &&
           profile.GetUIGuideState(UIGuideType::GameRebornGuide);
}

void GameRebornControllor::Show() {
    // The flag has to be set before CurrentCost is read below, or the guided chance could show a
    // price.
    if (TutorialKnockOut()) isGuideReborn = true;
    UIBoxBase::Show();
    raceboxes::PlaceOnScreen(*this);
    const bool paid = CurrentCost() == RebornCost::Jewels;
    raceboxes::SetText(costText, paid ? std::to_string(rebornJewelCost) : "Free");
    raceboxes::SetShown(jewelCostGO, paid);
    // The guide points at the free second chance.
    if (isGuideReborn)
        if (TutorialGuide* guide = TutorialGuide::Current)
            guide->ShowStep(UIGuideType::GameRebornGuide, TutorialGuide::Look{kGuideBubble});
}

void GameRebornControllor::Hide() {
    UIBoxBase::Hide();
    raceboxes::PlaceOffScreen(*this, GlobalConst::LeftHidePos);
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::GameReborn);
}

void GameRebornControllor::Back() {
    CloseOnClick();
}

void GameRebornControllor::RebornOnClick() {
    raceboxes::Play(Sound::ButtonClick);
    PlayerData& profile = PlayerData::Instance();
    // The cost is read once, up front, because clearing isGuideReborn or counting a free chance
    // further down can change the answer.
    const RebornCost cost = CurrentCost();
    if (cost == RebornCost::Jewels) {
        // Returning before Hide leaves the box open with nothing spent; holding exactly the price
        // is enough.
        if (profile.GetItemNum(Item::Jewel) < rebornJewelCost) return;
        profile.ReduceItemNum(Item::Jewel, rebornJewelCost);
    }
    Hide();
    if (cost == RebornCost::FreeByAllowance) profile.AddFreeRebornTimes();
    isGuideReborn = false;
    if (GameController* flow = GameController::Instance) flow->Reborn();
}

void GameRebornControllor::CloseOnClick() {
    raceboxes::Play(Sound::CloseBtClick);
    Hide();
    // Cleared so that the next knock-out is priced on its own terms.
    isGuideReborn = false;
    if (GameController* flow = GameController::Instance) flow->ShowEndGame();
}

}  // namespace game
