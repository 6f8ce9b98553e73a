#pragma once
// TurnplateSchedule: the lucky wheel's daily schedule, worked out from the profile and the wall
// clock. A day allows "TotalTime" spins; after the n-th spin the next one waits the n-th
// "IntervalTime" element. The count starts again on the first look at the wheel on a later
// calendar day ("LastTurnplateDate"; a day after today, after the clock was put back, counts as
// another day too); the wait counts from the last spin's time stamp
// ("TurnplateRecoverTick", local ticks). A time stamp in the future (the clock was put back)
// counts as no time elapsed: the wait starts again from now.

#include <cstdint>
#include <string>

namespace game {

class PlayerData;
class TurnplateJsonData;

class TurnplateSchedule {
  public:
    // Where the day's spins stand.
    struct State {
        // Spins allowed today and already used.
        int TotalTime = 0;
        int leftUseTime = 0;
        // Seconds to wait after the spins used so far.
        int intervalSecond = 0;
        // A spin may start now.
        bool isCanTurnplate = false;
        // Today's spins are used up.
        bool usedUp = false;
        // Seconds until the next spin (0 when one is available or none is left).
        int leftSecond = 0;
    };

    // Starts a new day's count when "LastTurnplateDate" is empty, unreadable or on another
    // calendar day than `nowUnix`, then works out the state at `nowUnix` (Unix seconds).
    static State Refresh(PlayerData& profile, const TurnplateJsonData& config, int64_t nowUnix);
    // Takes one spin at `nowUnix`: one more used today, the wait counts from now.
    static void UseSpin(PlayerData& profile, int64_t nowUnix);
    // The status line of a state: "m:ss" while waiting, "Starting !" or "No turn today".
    static std::string StatusText(const State& state);
    // Minutes (not capped at 59) and two-digit seconds: 125 → "2:05", 3600 → "60:00".
    static std::string SecondsToTimeStr(int seconds);
    // Ticks (10 000 000 a second) to whole seconds and back.
    static int64_t SystemTicksToSecond(int64_t ticks);
    static int64_t SystemSecondToTicks(int64_t seconds);
    // Whether the local calendar day of `earlier` comes before that of `later` (Unix seconds).
    static bool IsEarlierDay(int64_t earlier, int64_t later);
};

}  // namespace game
