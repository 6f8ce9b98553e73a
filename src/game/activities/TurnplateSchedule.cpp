/*
 * Works out from the day, spin count and time stamp in the profile whether a spin may start.
 * Refresh also corrects the profile, so it has to run before UseSpin; otherwise the first spin of
 * a new day would be added to the old day's count. State is a snapshot, so a spin taken afterwards
 * shows only after another Refresh.
 */
#include "game/activities/TurnplateSchedule.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>

#include "engine/Log.h"
#include "engine/WallClock.h"
#include "game/data/TurnplateJsonData.h"
#include "game/profile/DateTimeText.h"
#include "game/profile/PlayerData.h"

namespace game {
namespace {

// Refresh reads this stamp back with FromLocalTicks, so the two conversions must stay a pair.
void Stamp(PlayerData& profile, int64_t nowUnix) {
    profile.SetLastTurnplateRecoverLT(engine::WallClock::ToLocalTicks(static_cast<double>(nowUnix)));
}

}  // namespace

bool TurnplateSchedule::IsEarlierDay(int64_t earlier, int64_t later) {
    const auto a = static_cast<std::time_t>(earlier);
    const auto b = static_cast<std::time_t>(later);
    std::tm x{}, y{};
    localtime_r(&a, &x);
    localtime_r(&b, &y);
    // The year decides first because tm_yday starts again at 0 each January: 31 December is day
    // 364 or 365, yet comes before the next 1 January.
    if (x.tm_year != y.tm_year) return x.tm_year < y.tm_year;
    return x.tm_yday < y.tm_yday;
}

TurnplateSchedule::State TurnplateSchedule::Refresh(PlayerData& profile, const TurnplateJsonData& config,
                                                    int64_t nowUnix) {
    const std::string last = profile.GetLastTurnplateDate();
    const std::optional<std::time_t> lastDay = last.empty() ? std::nullopt : DateTimeText::Parse(last);
    if (!last.empty() && !lastDay)
        engine::Log::Warning("Turnplate: the last day of spins \"" + last +
                             "\" cannot be read; a new day starts");
    // A last day after today (the clock was put back) starts a new day too; otherwise the
    // player would have no spins until the calendar caught up with the wrong date.
    if (!lastDay || IsEarlierDay(static_cast<int64_t>(*lastDay), nowUnix) ||
        IsEarlierDay(nowUnix, static_cast<int64_t>(*lastDay))) {
        profile.SetUseTurnplateTime(0);
        // A new day also restarts the wait, so its first spin comes after the interval for 0 used
        // spins.
        Stamp(profile, nowUnix);
        profile.SetLastTurnplateDate();
    }

    State s;
    s.leftUseTime = std::max(profile.GetUseTurnplateTime(), 0);
    s.TotalTime = config.GetTotalTime();
    s.intervalSecond = config.GetIntervalSecond(s.leftUseTime);
    if (s.leftUseTime >= s.TotalTime) {
        s.usedUp = true;
        return s;
    }
    int64_t elapsed = 0;
    const std::optional<int64_t> stampedAt =
        engine::WallClock::FromLocalTicks(profile.GetLastTurnplateRecoverLT());
    // Both odd cases write a new stamp and leave elapsed at 0. Without the new stamp, each later
    // look would start the full wait again.
    if (!stampedAt) {
        engine::Log::Warning("Turnplate: the time of the last spin cannot be read; the wait counts from now");
        Stamp(profile, nowUnix);
    } else if (*stampedAt > nowUnix) {
        engine::Log::Info("Turnplate: the last spin's time lies in the future; the wait counts from now");
        Stamp(profile, nowUnix);
    } else {
        elapsed = nowUnix - *stampedAt;
    }
    // With an interval of 300, 120 seconds elapsed leave 180 to wait; at exactly 300 the spin is
    // free.
    if (elapsed < s.intervalSecond) {
        s.leftSecond = static_cast<int>(s.intervalSecond - elapsed);
    } else {
        s.isCanTurnplate = true;
    }
    return s;
}

void TurnplateSchedule::UseSpin(PlayerData& profile, int64_t nowUnix) {
    // A negative stored count is raised to 0 first, so this spin counts as the first.
    profile.SetUseTurnplateTime(std::max(profile.GetUseTurnplateTime(), 0) + 1);
    Stamp(profile, nowUnix);
}

std::string TurnplateSchedule::StatusText(const State& state) {
    if (state.usedUp) return "No turn today";
    if (state.isCanTurnplate) return "Starting !";
    return SecondsToTimeStr(state.leftSecond);
}

std::string TurnplateSchedule::SecondsToTimeStr(int seconds) {
    seconds = std::max(seconds, 0);
    char buf[24];
    // The largest int gives "35791394:07", which fits the buffer.
    std::snprintf(buf, sizeof buf, "%d:%02d", seconds / 60, seconds % 60);
    return buf;
}

int64_t TurnplateSchedule::SystemTicksToSecond(int64_t ticks) {
    // The division drops any part of a second.
    return ticks / engine::WallClock::kTicksPerSecond;
}

int64_t TurnplateSchedule::SystemSecondToTicks(int64_t seconds) {
    return seconds * engine::WallClock::kTicksPerSecond;
}

}  // namespace game
