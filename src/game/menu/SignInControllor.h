#pragma once
// SignInControllor: the sign-in box. Once a day (a rolling 24 hours from the last claim) the
// player claims the rewards of the next day of a seven-day cycle; a claim 24 to 48 hours after
// the one before goes on with the cycle, a longer gap starts it again at day 1, and day 7 is
// followed by day 1. It shows today's row and tomorrow's; the main menu's landing opens it at
// level 2 and above while today's claim is still open. Dates come from the wall clock.

#include <cstdint>
#include <string>

#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
class UILabel;
}  // namespace engine

namespace game {

class SignInItem;

class SignInControllor : public UIBoxBase {
  public:
    // The sign-in box of the menu scene; null when none.
    static inline SignInControllor* Instance = nullptr;
    static constexpr const char* kReceiveText = "Receive";
    static constexpr const char* kReceivedText = "Received";
    static constexpr int kCycleDays = 7;
    static constexpr double kSecondsPerDay = 86400.0;

    // Parts of the box (set by its template).
    engine::Node* goSignInButton = nullptr;
    engine::Node* goCloseButton = nullptr;
    engine::UILabel* SignInBtnText = nullptr;
    SignInItem* nextDaySignInItem = nullptr;
    SignInItem* toDaySignInItem = nullptr;

    // The moment the state was read (Unix seconds), the cycle day last claimed (0 … 7) and the
    // days since that claim.
    int64_t nowTime = 0;
    int SignInCount = 0;
    double DeltaDay = 0.0;

    // The sign-in state the profile's "LastSignInDate" and "SignInTimes" give at `now`.
    struct State {
        bool isSignIn = false;
        int count = 0;
        double deltaDay = 0.0;
    };
    // A date that does not parse counts as never signed in and one in the future (the clock was
    // moved back) as claimed today; both are logged. A day count outside 0 … 7 counts as 0.
    static State Evaluate(const std::string& lastDate, int times, int64_t now);
    // The day the next claim grants after `state` (1 … 7).
    static int NextClaimDay(const State& state);

    void Awake() override;
    void OnDestroy() override;

    // Reads the state (sets GlobalConst::IsSignIn) and fills the rows.
    void Init() override;
    // Reads the state again (the day may have turned while the menu was open), then shows.
    void Show() override;
    void Hide() override;
    // Closes the box once today is claimed; before that only the claim leads out.
    void Back() override;

    // Reads the profile and the clock into nowTime, SignInCount, DeltaDay and IsSignIn.
    void ReadState();
    // Fills the two rows, the button's text and the close button.
    void InitData();
    // Claims today (once; a press while the claim is being shown does nothing), or closes the
    // box when today is claimed already.
    void SignInOnClick();
    // Writes the claim to the profile and marks today as claimed.
    void SetSignIn();
    void CloseOnClick();
    // The reward box was closed: the box closes, today's row shows the claimed mark.
    void RewardClosed();

    // True while the main menu's tutorial hooks must wait: the landing offers today's claim (not
    // claimed, level 2 or above) or its rewards are on screen.
    static bool ClaimPending();
    // True between a claim and the closing of its reward box.
    bool RewardShowing() const { return rewardShowing_; }

  private:
    bool rewardShowing_ = false;
};

}  // namespace game
