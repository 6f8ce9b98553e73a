/*
 * Shows the distance score on a bar with four reward stages and pays the rewards out one after the
 * other. Init copies the table into per-stage arrays, places the stages and the marker by BarX,
 * and leaves the button to SetGetBtn. That method chooses between claimable and gray from the
 * profile's flags and the score. GetBtn credits the current stage, moves the profile on and calls
 * SetGetBtn again. Stages count from 1 in the profile and the table, but from 0 in the arrays.
 */
#include "game/activities/GamePlayingActivity.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/UIClippedSprite.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/activities/ActivityControllor.h"
#include "game/activities/ActivityReward.h"
#include "game/data/GamePlayingActivityData.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/profile/PlayerData.h"
#include "game/services/PlatformSetting.h"
#include "game/ui/UIModuleManager.h"

namespace game {
namespace {

// The activity list's entry this box's red dot belongs to.
constexpr int kListPosition = 3;

bool SwitchedOn() {
    // Without platform settings the activity counts as switched off.
    const PlatformSetting* platform = PlatformSetting::Instance();
    return platform && platform->isOpenGamePlayingActivity;
}

void SetListTip(bool shown) {
    if (ActivityControllor* list = ActivityControllor::Instance) list->SetItemTip(kListPosition, shown);
}

void ShowParticle(engine::ParticleSystem* ps, bool shown) {
    if (!ps) return;
    raceboxes::SetShown(ps->node(), shown);
    // Play is called each time the effect is shown, so it starts again; hiding only switches the
    // node.
    if (shown) ps->Play();
}

}  // namespace

void GamePlayingActivity::Awake() {
    Instance = this;
}

void GamePlayingActivity::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Maps 0 to 1 linearly onto the bar: 0 gives -267, 0.5 gives 0 and 1 gives 267.
float GamePlayingActivity::BarX(float fraction) {
    return 2.f * fraction * -startY + startY;
}

int GamePlayingActivity::CurrentStage() {
    const int stage = PlayerData::Instance().GetGamePlayingActivityStage();
    if (stage < 1 || stage > awardStageCount) {
        engine::Log::Warning("GamePlayingActivity: the stored stage " + std::to_string(stage) +
                             " is outside 1 … 4; stage " +
                             std::to_string(std::clamp(stage, 1, awardStageCount)) + " is used");
    }
    // Callers index the arrays with this value minus one, so it must stay within 1 to 4: a stored
    // 0 becomes 1, a stored 7 becomes 4.
    return std::clamp(stage, 1, awardStageCount);
}

void GamePlayingActivity::Init() {
    Instance = this;
    if (!SwitchedOn()) return;
    const GamePlayingActivityData& table = GamePlayingActivityData::Instance();
    // The last stage's score is the full length of the bar. The checks for max > 0 below keep an
    // empty table from causing a division by zero.
    const int max = table.GetScore(awardStageCount);
    for (int i = 1; i <= awardStageCount; ++i) {
        const size_t k = static_cast<size_t>(i - 1);
        score[k] = table.GetScore(i);
        raceboxes::SetText(scoreText[k], std::to_string(score[k]));
        awardTypeId[k] = table.GetAwardType(i);
        if (awardTypeSprite[k]) awardTypeSprite[k]->spriteName = ActivityReward::Icon(awardTypeId[k]);
        awardCount[k] = table.GetAwardCount(i);
        raceboxes::SetText(awardCountText[k], ActivityReward::CountText(awardCount[k]));
        if (awardCountText[k] && awardCountText[k]->node()->parent() && max > 0) {
            const float at = static_cast<float>(score[k]) / static_cast<float>(max);
            // Moves the label's parent, which carries the whole stage. With a mark of 1000 and a
            // maximum of 4000, the fraction 0.25 puts it at x = -133.5.
            awardCountText[k]->node()->parent()->SetLocalPosition(engine::Vec3(BarX(at), 4.f, 0.f));
        }
    }
    hasScore = PlayerData::Instance().GetGamePlayingActivityScore();
    raceboxes::SetText(hasScoreText, "Driven so far: " + std::to_string(hasScore));
    const float p =
        max > 0 ? std::clamp(static_cast<float>(hasScore) / static_cast<float>(max), 0.f, 1.f) : 0.f;
    if (progress) progress->fillAmount = p;
    if (iconTran) {
        const engine::Vec3 at = iconTran->localPosition();
        iconTran->SetLocalPosition(engine::Vec3(BarX(p), at.y, 0.f));
    }
    // Needs score and hasScore, both filled above.
    SetGetBtn();
    UIBoxBase::Init();
}

void GamePlayingActivity::SetGetBtn() {
    PlayerData& profile = PlayerData::Instance();
    const int k = CurrentStage() - 1;
    // Stages before the current one are already claimed, so their effects go off.
    for (int i = 0; i < k; ++i) ShowParticle(uiJiangLiPs[static_cast<size_t>(i)], false);
    auto claimable = [&] {
        raceboxes::SetShown(lightBtn, true);
        raceboxes::SetShown(grayBtn, false);
        isCanClickGet = true;
        // Adds one tip for the open reward; GetBtn takes it back with -1 when the reward is
        // claimed.
        ActivityControllor::AddTip(1);
        SetListTip(true);
        ShowParticle(uiJiangLiPs[static_cast<size_t>(k)], true);
    };
    auto gray = [&] {
        raceboxes::SetShown(lightBtn, false);
        raceboxes::SetShown(grayBtn, true);
        isCanClickGet = false;
        SetListTip(false);
    };
    raceboxes::SetText(grayBtnText,
                       profile.GetGamePlayingActivityAllAchievie() ? "All claimed" : "Keep driving");
    if (profile.GetGamePlayingActivityAllAchievie()) {
        gray();
        // After the last claim the stage stays at 4, so k is 3 and the loop above, which ends
        // before k, does not reach this effect.
        ShowParticle(uiJiangLiPs[static_cast<size_t>(k)], false);
    } else if (profile.GetGamePlayingActivityAchievie()) {
        claimable();
    } else if (hasScore > score[static_cast<size_t>(k)]) {
        // The flag is kept in the profile, so the next call finds the stage claimable without
        // comparing scores. The comparison is strict: a score equal to the mark is not enough.
        profile.SetGamePlayingActivityAchievie(true);
        claimable();
    } else {
        gray();
    }
}

void GamePlayingActivity::GetBtn() {
    if (!isCanClickGet) return;
    raceboxes::Play(AudioManger::SoundName::ButtonClick);
    PlayerData& profile = PlayerData::Instance();
    ActivityControllor::AddTip(-1);
    // Read before the profile moves on, so the reward credited below is that of the stage being
    // claimed.
    const int s = CurrentStage();
    const size_t k = static_cast<size_t>(s - 1);
    ActivityReward::Credit(awardTypeId[k], awardCount[k], "GamePlayingActivity");
    if (s < awardStageCount) {
        profile.SetGamePlayingActivityStage(s + 1);
        // Clears the flag so that the next stage is judged by its own mark. If the score has
        // passed that one too, the SetGetBtn below makes it claimable at once.
        profile.SetGamePlayingActivityAchievie(false);
    } else {
        profile.SetGamePlayingActivityAchievie(true);
        profile.SetGamePlayingActivityAllAchievie(true);
    }
    SetGetBtn();
}

void GamePlayingActivity::Hide() {
    UIBoxBase::Hide();
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::GamePlayingActivity);
}

void GamePlayingActivity::Back() {
    Close();
}

void GamePlayingActivity::Close() {
    Hide();
    raceboxes::Play(AudioManger::SoundName::CloseBtClick);
}

}  // namespace game
