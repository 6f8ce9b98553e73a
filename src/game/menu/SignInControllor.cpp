/*
 * Decides from the stored date and day count whether today's sign-in is open, shows the matching
 * rows, and carries out the claim. ReadState turns profile and clock into the shared state, and
 * InitData draws from that state, so they run in that order. A claim writes the profile, then
 * hands the day to the reward box, which calls RewardClosed when it is dismissed; without a reward
 * box the rewards are granted directly. Between those two points rewardShowing_ blocks further
 * presses and keeps Show from reading the state again.
 */
#include "game/menu/SignInControllor.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/WallClock.h"
#include "engine/ui/UILabel.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/menu/MainInterfaceControllor.h"
#include "game/menu/SignInItem.h"
#include "game/menu/SignInRewardControllor.h"
#include "game/profile/DateTimeText.h"
#include "game/profile/PlayerData.h"
#include "game/services/CollectInfoEvent.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/UIModuleManager.h"

namespace game {

using Sound = AudioManger::SoundName;

SignInControllor::State SignInControllor::Evaluate(const std::string& lastDate, int times, int64_t now) {
    State s;
    if (times < 0 || times > kCycleDays) {
        engine::Log::Warning("SignIn: the stored SignInTimes " + std::to_string(times) +
                             " is not a day of the cycle; read as no sign-in yet");
        times = 0;
    }
    // The default state is unclaimed with count 0 and no elapsed days, from which NextClaimDay
    // gives day 1.
    if (lastDate.empty() || times == 0) return s;
    const std::optional<std::time_t> last = DateTimeText::Parse(lastDate);
    if (!last) {
        engine::Log::Warning("SignIn: the stored LastSignInDate \"" + lastDate +
                             "\" is not a date; read as never signed in");
        return s;
    }
    s.count = times;
    // Fractional days, not calendar dates: a claim 30 hours ago gives 1.25. With a stored count of
    // 3 that leaves the sign-in open and makes day 4 next.
    s.deltaDay = static_cast<double>(now - static_cast<int64_t>(*last)) / kSecondsPerDay;
    if (s.deltaDay < 0.0) {
        // The clock was moved back past the last claim: that claim is today's, and the streak
        // stays as it is.
        engine::Log::Warning("SignIn: the last sign-in \"" + lastDate +
                             "\" lies in the future (the clock was moved back); today counts as claimed");
        s.isSignIn = true;
        return s;
    }
    if (s.deltaDay < 1.0) {
        s.isSignIn = true;
    } else if (s.deltaDay < 2.0) {
        // Day 7 ends the cycle; from 0 the next claim is day 1 instead of 8.
        if (s.count == kCycleDays) s.count = 0;
    } else {
        // Two days or more break the streak.
        s.count = 0;
    }
    return s;
}

int SignInControllor::NextClaimDay(const State& state) {
    // At exactly 2.0 Evaluate has already reset the count to 0, so either branch gives day 1.
    const bool streak = state.deltaDay >= 1.0 && state.deltaDay <= 2.0;
    const int day = streak ? state.count + 1 : 1;
    return day >= 1 && day <= kCycleDays ? day : 1;
}

void SignInControllor::Awake() {
    Instance = this;
}

void SignInControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SignInControllor::Init() {
    Instance = this;
    ReadState();
    InitData();
    UIBoxBase::Init();
}

void SignInControllor::Show() {
    // A claim being shown keeps its state; otherwise the day may have turned since the scene
    // was built.
    if (!rewardShowing_) {
        ReadState();
        InitData();
    }
    UIBoxBase::Show();
}

void SignInControllor::Hide() {
    UIBoxBase::Hide();
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::SignIn);
}

void SignInControllor::Back() {
    // Ignored while the claim is open or its rewards are on screen.
    if (rewardShowing_ || !GlobalConst::IsSignIn) return;
    CloseOnClick();
}

void SignInControllor::ReadState() {
    PlayerData& profile = PlayerData::Instance();
    // Kept because SetSignIn stores this same moment as the claim date, not the time of the press.
    nowTime = engine::WallClock::Now();
    const State s = Evaluate(profile.GetLastSignInDate(), profile.GetSignInTimes(), nowTime);
    GlobalConst::IsSignIn = s.isSignIn;
    SignInCount = s.count;
    DeltaDay = s.deltaDay;
}

void SignInControllor::InitData() {
    const bool claimed = GlobalConst::IsSignIn;
    // Once claimed, the rows show the day that was claimed as today's.
    const int shown = claimed ? std::max(SignInCount - 1, 0) : SignInCount;
    if (toDaySignInItem) {
        // With count 3 unclaimed this shows day 4; once day 4 is claimed the count is 4, shown is
        // 3, and the row still reads day 4.
        toDaySignInItem->Init(shown % kCycleDays + 1);
        toDaySignInItem->GetedReward(claimed);
    }
    if (nextDaySignInItem) {
        // The remainder wraps the cycle: when today is day 7, shown is 6 and tomorrow is day 1.
        nextDaySignInItem->Init((shown + 1) % kCycleDays + 1);
        nextDaySignInItem->GetedReward(false);
    }
    raceboxes::SetShown(goCloseButton, claimed);
    raceboxes::SetText(SignInBtnText, claimed ? kReceivedText : kReceiveText);
}

void SignInControllor::SignInOnClick() {
    raceboxes::Play(Sound::ButtonClick);
    // The claim is on screen: a second press (the same frame, or while the reward box comes in)
    // must not claim or close anything.
    if (rewardShowing_) return;
    // After the claim the same button serves as a close button.
    if (GlobalConst::IsSignIn) {
        Hide();
        return;
    }
    State s;
    s.count = SignInCount;
    s.deltaDay = DeltaDay;
    SignInCount = NextClaimDay(s);
    // The claim is recorded before any reward is given out.
    SetSignIn();
    // Must be set before the branches below, because RewardClosed returns at once when it is
    // false.
    rewardShowing_ = true;
    SignInRewardControllor* reward = SignInRewardControllor::Instance;
    UIModuleManager* boxes = CurrentManager();
    if (reward && boxes) {
        // This call grants the rewards as well as filling the box, so it must not be paired with
        // GrantDay.
        reward->InitData(SignInCount);
        boxes->ShowModule(UISceneModuleType::SignInReward);
    } else {
        // The reward box is made late in the scene's start; the rewards do not wait for it.
        SignInRewardControllor::GrantDay(SignInCount);
        raceboxes::Play(Sound::CashMachine);
        RewardClosed();
    }
    CollectInfoEvent::SendEventWithCount(
        CollectInfoEvent::EventType::SignIn, std::to_string(SignInCount),
        {"The number of days the user has checked in continuously", std::to_string(SignInCount)});
}

void SignInControllor::SetSignIn() {
    PlayerData& profile = PlayerData::Instance();
    profile.SetSignInTimes(SignInCount);
    // Evaluate parses this text on the next read, so Format and Parse must agree on its form.
    profile.SetLastSignInDate(DateTimeText::Format(static_cast<std::time_t>(nowTime)));
    GlobalConst::IsSignIn = true;
    // Rows and button as a reopened box would show them.
    DeltaDay = 0.0;
}

void SignInControllor::CloseOnClick() {
    raceboxes::Play(Sound::CloseBtClick);
    if (rewardShowing_) return;
    Hide();
}

void SignInControllor::RewardClosed() {
    if (!rewardShowing_) return;
    // Cleared before the guide hooks run, since ClaimPending reports true as long as it is set.
    rewardShowing_ = false;
    InitData();
    if (node()->activeSelf()) Hide();
    if (MainInterfaceControllor* menu = MainInterfaceControllor::Instance) menu->RunGuideHooks();
}

bool SignInControllor::ClaimPending() {
    const SignInControllor* box = Instance;
    // With no sign-in box there is no claim to wait for.
    if (!box) return false;
    if (box->rewardShowing_) return true;
    return !GlobalConst::IsSignIn && PlayerData::Instance().GetCurrentChallengeLevel() >= 2;
}

}  // namespace game
