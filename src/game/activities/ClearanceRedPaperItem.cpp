/*
 * Runs one reward row from pending through claimable to claimed. Init loads the target level and
 * rewards, then SetBtnState finds the level among the profile's stored targets and picks the
 * display from the saved flags and the player's current level. OnClick checks the flags again,
 * credits the rewards, records the claim and starts the effects. Claimable rows are counted in
 * both the box and the activity list, so each change of state has to be matched by one AddTips
 * call.
 */
#include "game/activities/ClearanceRedPaperItem.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/activities/ActivityControllor.h"
#include "game/activities/ActivityReward.h"
#include "game/activities/ClearanceRedPaper.h"
#include "game/data/ClearanceRedPaperData.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/profile/PlayerData.h"

namespace game {
namespace {

void AddTips(int delta) {
    // The box's count drives the dot on the list's entry, the list's count the dot in the main
    // menu; both need the same change.
    if (ClearanceRedPaper* box = ClearanceRedPaper::Instance) box->SetTipCount(box->TipCount() + delta);
    ActivityControllor::AddTip(delta);
}

void Burst(engine::ParticleSystem* ps) {
    if (!ps) return;
    raceboxes::SetShown(ps->node(), true);
    ps->Play();
}

}  // namespace

void ClearanceRedPaperItem::Init(int id) {
    const ClearanceRedPaperData& table = ClearanceRedPaperData::Instance();
    targetLevelId = table.GetTargetLevelValue(id);
    raceboxes::SetText(targetLevelText, "Complete " + table.GetTargetLevel(id));
    awardTypeIds = table.GetAwardType(id);
    awardCount = table.GetAwardCount(id);
    for (size_t j = 0; j < awardTypeSprit.size(); ++j) {
        // A slot needs both an id and an amount; with two ids and one amount only slot 0 is
        // filled.
        const bool has = j < awardTypeIds.size() && j < awardCount.size();
        if (awardTypeSprit[j]) {
            raceboxes::SetShown(awardTypeSprit[j]->node(), has);
            if (has) awardTypeSprit[j]->spriteName = ActivityReward::Icon(awardTypeIds[j]);
        }
        if (has) raceboxes::SetText(awardCountText[j], ActivityReward::CountText(awardCount[j]));
    }
    SetBtnState();
}

void ClearanceRedPaperItem::ShowStatus(const char* sprite) {
    raceboxes::SetShown(beforeGetTran, true);
    raceboxes::SetShown(getBtnTran, false);
    if (beforeGetSpite) beforeGetSpite->spriteName = sprite;
}

void ClearanceRedPaperItem::ShowClaimButton() {
    raceboxes::SetShown(beforeGetTran, false);
    raceboxes::SetShown(getBtnTran, true);
    // Adds 1 on every call, so calling SetBtnState again on a row already counted would count it
    // twice.
    AddTips(1);
}

void ClearanceRedPaperItem::SetBtnState() {
    PlayerData& profile = PlayerData::Instance();
    const std::vector<int> ids = profile.GetClearanceRedIds();
    // Searched by level, not by row number, because the stored targets may differ from today's
    // table. With stored levels 3, 5 and 8, a target of 5 gives index 1.
    const auto at = std::find(ids.begin(), ids.end(), targetLevelId);
    if (at == ids.end()) {
        // Another row's slot is not this row's: it stays pending.
        engine::Log::Warning("ClearanceRedPaper: the target level " + std::to_string(targetLevelId) +
                             " is not among the stored targets; its reward cannot be claimed");
        index = -1;
        ShowStatus(kPendingSprite);
        return;
    }
    index = static_cast<int>(at - ids.begin());
    // Tested first because a claim resets the state flag to 0 while the level stays passed;
    // otherwise the last test would make the row claimable again.
    if (profile.GetClearanceRedAlreadyIsGet(index) != 0) {
        ShowStatus(kClaimedSprite);
    } else if (profile.GetClearanceRedState(index) != 0) {
        ShowClaimButton();
    } else if (targetLevelId < profile.GetCurrentChallengeLevel()) {
        // The comparison is strict: a target of 5 is still pending at current level 5 and opens at
        // 6. The flag is stored, so later runs take the branch above.
        profile.SetClearanceRedState(index, 1);
        ShowClaimButton();
    } else {
        ShowStatus(kPendingSprite);
    }
}

bool ClearanceRedPaperItem::Claimable() const {
    // A row without a stored target has no position to look up in the profile.
    if (index < 0) return false;
    PlayerData& profile = PlayerData::Instance();
    return profile.GetClearanceRedAlreadyIsGet(index) == 0 && profile.GetClearanceRedState(index) != 0;
}

void ClearanceRedPaperItem::OnClick() {
    // Asks the profile, not the display, so a second click after a claim pays nothing.
    if (!Claimable()) {
        engine::Log::Info("ClearanceRedPaper: nothing to claim for level " + std::to_string(targetLevelId));
        return;
    }
    raceboxes::Play(AudioManger::SoundName::ButtonClick);
    // Pairs ids with amounts up to the shorter list. The limit is not the number of slots, so
    // rewards beyond the two shown are credited too.
    const size_t n = std::min(awardTypeIds.size(), awardCount.size());
    for (size_t j = 0; j < n; ++j)
        ActivityReward::Credit(awardTypeIds[j], awardCount[j], "ClearanceRedPaper");
    ShowStatus(kClaimedSprite);
    PlayerData& profile = PlayerData::Instance();
    // Clearing one flag and setting the other makes Claimable false from here on.
    profile.SetClearanceRedState(index, 0);
    profile.SetClearanceRedAlreadyIsGet(index, 1);
    AddTips(-1);
    StartRoutine("IEPlayPs", IEPlayPs());
}

engine::Routine ClearanceRedPaperItem::IEPlayPs() {
    Burst(uiDianjiPs);
    co_await engine::WaitSeconds{0.1f};
    Burst(uiHongbaoPs);
    co_await engine::WaitSeconds{0.2f};
    Burst(uiJinagliPs);
    co_await engine::WaitSeconds{1.2f};
    Burst(uiFangkuangPs);
}

}  // namespace game
