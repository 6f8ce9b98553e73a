/*
 * Shows one daily mission in a row and pays out its reward. SetData works out the state from the
 * shared mission table each time it runs, so the row follows the table and not its own memory.
 * GetOnClick passes the lock, refreshes the state, marks the mission claimed, pays, asks the
 * checker for a follow-up mission and redraws through the box.
 */
#include "game/menu/DailyMissionItem.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/ui/UIClippedSprite.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/menu/DailyMissionControllor.h"
#include "game/menu/MenuBoxKit.h"
#include "game/meta/DailyMissionCheckManager.h"
#include "game/profile/PlayerData.h"
#include "game/services/QualitySetting.h"

namespace game {

using Item = PlayerData::ItemType;
using Sound = AudioManger::SoundName;

namespace {

// The reward type paid in coins. Any other value is shown and paid as jewels, so SetData and
// GetOnClick have to test it the same way.
constexpr int kCoinReward = 1;

// Returns a mutable entry because GetOnClick sets the claim flag through it.
DailyMissionDataStruct* FindMission(int id) {
    auto& list = DailyMissionCheckManager::Instance().missionList;
    auto it =
        std::find_if(list.begin(), list.end(), [id](const DailyMissionDataStruct& m) { return m.id == id; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

DailyMissionItem::State DailyMissionItem::StateOf(const DailyMissionDataStruct& mission) {
    // Progress is tested before the flag: 4 of 5 is Unfinished even if the flag is set, and 5 of 5
    // is CanGet until it is.
    if (mission.missionCurCount < mission.missionTarget) return State::Unfinished;
    return mission.isGetReward ? State::HasGot : State::CanGet;
}

std::string DailyMissionItem::RewardString(int amount) {
    return "+" + std::to_string(amount);
}

void DailyMissionItem::SetData(int id) {
    missionId = id;
    const DailyMissionDataStruct* m = FindMission(id);
    state = m ? StateOf(*m) : State::Lock;
    const bool coins = m && m->missionRewardType == kCoinReward;
    if (IconImage) IconImage->spriteName = m && !m->icon.empty() ? m->icon : "daily_prop";
    raceboxes::SetText(DesText, m ? m->missionDes : "");
    raceboxes::SetText(RewardText, RewardString(m ? m->missionRewardCount : 0));
    if (RewardImage) RewardImage->spriteName = coins ? "coin_1" : "jewel_1";
    if (RewardIcon) RewardIcon->spriteName = coins ? "coin_icon" : "jewel_icon";
    // A negative target becomes 0, which keeps the clamp's upper bound from falling below its
    // lower one. A count of 7 against a target of 5 reads "5/5" with a full bar, and a target of 0
    // avoids the division and leaves the bar empty.
    const int target = m ? std::max(m->missionTarget, 0) : 0;
    const int done = m ? std::clamp(m->missionCurCount, 0, target) : 0;
    if (progress)
        progress->fillAmount = target > 0 ? static_cast<float>(done) / static_cast<float>(target) : 0.f;
    raceboxes::SetText(ProgressText, std::to_string(done) + "/" + std::to_string(target));
    raceboxes::SetShown(goGetButton, state == State::Unfinished || state == State::CanGet);
    raceboxes::SetShown(goDoneImage, state == State::HasGot);
    // Until the mission is done the button is grey and only clicks.
    menubox::SetButtonLive(goGetButton, state == State::CanGet);
}

void DailyMissionItem::LockClaims(float seconds) {
    lockedUntil_ = engine::Time::time + std::max(seconds, 0.f);
    lockedFrame_ = engine::Time::frameCount;
}

bool DailyMissionItem::ClaimLocked() const {
    // The frame test is needed on its own: after LockClaims(0) the time test is already false, yet
    // a second press in that frame must still be refused.
    return engine::Time::frameCount == lockedFrame_ || engine::Time::time < lockedUntil_;
}

void DailyMissionItem::GetOnClick() {
    raceboxes::Play(Sound::ButtonClick);
    // A second press in the same frame, or while the row turns over to the next mission (which
    // may be done already), must not claim that one too.
    if (ClaimLocked()) return;
    // Progress may have changed since the row was last drawn, so the decision below is made on
    // fresh state.
    SetData(missionId);
    DailyMissionDataStruct* m = FindMission(missionId);
    if (!m || state != State::CanGet) return;
    raceboxes::Play(Sound::CashMachine);
    DailyMissionCheckManager& checker = DailyMissionCheckManager::Instance();
    // Marked before the reward is added, so a state worked out from here on is HasGot.
    m->isGetReward = true;
    checker.SaveState();
    PlayerData& profile = PlayerData::Instance();
    const int claimed = missionId;
    profile.AddItemNum(m->missionRewardType == kCoinReward ? Item::Coin : Item::Jewel, m->missionRewardCount);
    if (particle) particle->Play();
    const bool moved = checker.ChangeToNextLevelMission(claimed);
    DailyMissionControllor* box = DailyMissionControllor::Instance;
    // The lock is set before the redraw, which may put a mission that is already claimable under
    // the same button.
    LockClaims(moved && box ? box->ClaimAnimationSeconds() : 0.f);
    if (box) {
        box->ShowRows();
    } else {
        SetData(claimed);
    }
    if (moved) PlayChangeAnimation();
    profile.SaveData();
}

void DailyMissionItem::PlayChangeAnimation() {
    if (!QualitySetting::IsHighQuality() || !node()->activeInHierarchy()) return;
    engine::Tweens::KillTweensOf(node());
    // Starting at 5% height makes the row unfold. The old tween is stopped first because it would
    // drive the same scale.
    node()->SetLocalScale(engine::Vec3(1.f, 0.05f, 1.f));
    engine::Tweens::Scale(node(), engine::Vec3(1.f), DailyMissionControllor::kChangeSeconds)
        .SetEase(engine::Ease::OutBack);
}

}  // namespace game
