#pragma once
// StrengthRecover: the strength (energy) regeneration, in one place that runs in every scene. It
// lives on a node kept across scene loads and watches the profile's strength every frame (the
// profile's change listeners are dropped at each scene change, so it does not rely on them):
// one point comes back per `recoverTime` seconds of the wall clock until `strengthRecoverLimit`.
// The time stamp of the last step is kept in the profile (ticks, local time), so regeneration
// goes on while the game is closed and is credited at the next start or resume.
//
// Elapsed time is taken between moments (Unix seconds), not between local clock readings, so a
// change to or from daylight saving neither grants nor withholds an hour. A stamp in the future
// (the clock was put back) grants nothing: the countdown starts afresh from now.

#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace game {

class StrengthRecover : public engine::Component {
  public:
    static constexpr int kDefaultRecoverTime = 300;
    static constexpr int kDefaultAddEachTime = 1;
    static constexpr int kDefaultRecoverLimit = 10;
    // A stored stamp below this was never set.
    static constexpr int64_t kUnsetStamp = 500;

    // Seconds per regeneration step, points per step, and the count regeneration stops at.
    int recoverTime = kDefaultRecoverTime;
    int addStrengthEachTime = kDefaultAddEachTime;
    int strengthRecoverLimit = kDefaultRecoverLimit;
    // Seconds to the next step (recoverTime while strength is at or above the limit).
    int countDownTime = kDefaultRecoverTime;

    // The running rule, or null before the first Instance().
    static StrengthRecover* Existing();
    // The running rule, created (on a node kept across scene loads) in the current world if needed.
    static StrengthRecover* Instance();

    // Credits the steps due since the stored stamp (start and resume).
    void InitStrengthRecover();
    // The profile's strength changed to `strength`.
    void CheckStrength(int strength);
    // Brings the rule up to the wall clock now: credits due steps and refreshes countDownTime.
    void Settle();
    // True while strength is below the limit and the countdown runs.
    bool IsCounting() const { return counting_; }

    // "m:ss": 300 → "5:00", 61 → "1:01" (negative counts show as 0:00).
    static std::string SecondsToTimeStr(int sec);

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    // Seconds from the stored stamp to now; false when the stamp cannot be read.
    bool ElapsedSinceStamp(int64_t nowUnix, int64_t* elapsed) const;
    void StampAt(int64_t unixSeconds);

    mutable int64_t cachedTicks_ = -1;
    mutable int64_t cachedUnix_ = 0;
    bool counting_ = false;
    int lastStrength_ = -1;
    bool initialised_ = false;
};

}  // namespace game
