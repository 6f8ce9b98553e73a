/*
 * Fills one reward row from the table, shows whether it can be claimed and pays it out. The
 * profile flag for the row's number kind decides the state: SetBtnState turns it into curBtnState,
 * and OnClick pays from curBtnState and clears the flag. Both report to the red-dot counts through
 * AddTips, plus one for a claimable row and minus one for a claim, so the two must stay paired.
 */
#include "game/activities/LuckyNumbersItem.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/activities/ActivityControllor.h"
#include "game/activities/ActivityReward.h"
#include "game/activities/LuckyNumbersController.h"
#include "game/data/LuckyNumbersData.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/profile/PlayerData.h"

namespace game {
namespace {

// Writes the same profile flag that GetBtnState reads for a kind, so a new kind needs a case in
// both switches.
void SetFlag(LuckyNumbersType type, bool state) {
    PlayerData& profile = PlayerData::Instance();
    switch (type) {
        case LuckyNumbersType::One:
            profile.SetLuckyNumbersOneState(state);
            break;
        case LuckyNumbersType::Six:
            profile.SetLuckyNumbersSixState(state);
            break;
        case LuckyNumbersType::Eight:
            profile.SetLuckyNumbersEightState(state);
            break;
        case LuckyNumbersType::OneSixEight:
            profile.SetLuckyNumbersOneSixEightState(state);
            break;
    }
}

// Moves the box's own count and the activity centre's by the same amount. With two claimable rows
// the box's count goes 0, 1, 2 during filling and back to 1 after one claim.
void AddTips(int delta) {
    if (LuckyNumbersController* box = LuckyNumbersController::Instance)
        box->SetTipCount(box->TipCount() + delta);
    ActivityControllor::AddTip(delta);
}

}  // namespace

void LuckyNumbersItem::Init(int id) {
    const LuckyNumbersData& table = LuckyNumbersData::Instance();
    AwardType = table.GetAwardType(id);
    if (iconImage) iconImage->spriteName = ActivityReward::Icon(AwardType);
    AwardCount = table.GetAwardCount(id);
    raceboxes::SetText(awardCount, ActivityReward::CountText(AwardCount));
    raceboxes::SetText(desc, table.GetDesc(id));
    // The kind has to be set before SetBtnState runs, since it selects which profile flag is read.
    luckyNumbersType = table.GetLuckyNumbersType(id);
    if (getButton) getButton->SetName("LuckyGetBtn" + std::to_string(id));
    SetBtnState();
}

bool LuckyNumbersItem::GetBtnState() const {
    PlayerData& profile = PlayerData::Instance();
    switch (luckyNumbersType) {
        case LuckyNumbersType::One:
            return profile.GetLuckyNumbersOneState();
        case LuckyNumbersType::Six:
            return profile.GetLuckyNumbersSixState();
        case LuckyNumbersType::Eight:
            return profile.GetLuckyNumbersEightState();
        case LuckyNumbersType::OneSixEight:
            return profile.GetLuckyNumbersOneSixEightState();
    }
    // Reached only when the stored value is none of the four kinds; such a row is not claimable.
    return false;
}

void LuckyNumbersItem::SetBtnState() {
    if (GetBtnState()) {
        curBtnState = BtnState::ReciveState;
        raceboxes::SetShown(greenBtnImage, false);
        raceboxes::SetShown(yellowBtnImage, true);
        // Each call that finds the flag set adds one, so refreshing a row that is already counted
        // needs the count reset first.
        AddTips(1);
        if (uiFangkuangPs) {
            raceboxes::SetShown(uiFangkuangPs->node(), true);
            uiFangkuangPs->Play();
        }
    } else {
        curBtnState = BtnState::UnFinishState;
        raceboxes::SetShown(greenBtnImage, true);
        raceboxes::SetShown(yellowBtnImage, false);
        if (uiFangkuangPs) raceboxes::SetShown(uiFangkuangPs->node(), false);
    }
}

void LuckyNumbersItem::OnClick() {
    // A row pays only from the claimable state, so a second press (or a press on a row with
    // nothing to claim) credits nothing.
    if (curBtnState != BtnState::ReciveState) {
        engine::Log::Info("LuckyNumbers: nothing to claim for " +
                          std::string(LuckyNumbersTypeName(luckyNumbersType)));
        return;
    }
    raceboxes::Play(AudioManger::SoundName::ButtonClick);
    // Two things are cleared before the credit: the flag, so the reward is not offered when the
    // row is next filled, and curBtnState, so another press on this row stops at the check above.
    SetFlag(luckyNumbersType, false);
    curBtnState = BtnState::UnFinishState;
    raceboxes::SetShown(greenBtnImage, true);
    raceboxes::SetShown(yellowBtnImage, false);
    ActivityReward::Credit(AwardType, AwardCount, "LuckyNumbers");
    // Takes back the one that SetBtnState added for this row.
    AddTips(-1);
    if (uiFangkuangPs) raceboxes::SetShown(uiFangkuangPs->node(), false);
    if (uiJiangLiPs) {
        raceboxes::SetShown(uiJiangLiPs->node(), true);
        uiJiangLiPs->Play();
    }
}

}  // namespace game
