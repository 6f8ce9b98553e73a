#pragma once
// WallClock: the date and time of day as the game reads them (strength regeneration, sign-in
// days, daily draws). By default it is the system clock. Tests and the headless game can set it
// to a fixed moment; from then on it advances with the loop's clock (Time::realtimeSinceStartup,
// which is simulated when headless), so a seeded run sees the same dates every time.
//
// Two forms: Unix seconds (an absolute moment, unaffected by time zones and daylight saving) and
// "ticks": 100 ns steps since 0001-01-01 00:00:00 of the *local* calendar, the form the profile
// stores its time stamps in. Differences between moments are taken on Unix seconds; a tick stamp
// is turned back into a moment with FromLocalTicks, which knows the local offset of that day.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class WallClock {
  public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    // Seconds from 0001-01-01 00:00:00 to 1970-01-01 00:00:00 on the proleptic Gregorian calendar.
    static constexpr int64_t kTicksEpochSeconds = 62'135'596'800;

    // The moment now, in seconds since 1970-01-01 00:00:00 UTC (fractions included).
    static double NowSeconds();
    // The same, whole seconds.
    static int64_t Now();
    // The local date-time now, in ticks.
    static int64_t NowTicks();

    // The local date-time of a moment, in ticks.
    static int64_t ToLocalTicks(double unixSeconds);
    // The moment a local tick stamp stands for, in whole seconds (a time inside the hour that
    // repeats when daylight saving ends reads as one of its two occurrences). Nothing for a stamp
    // outside the years 1 … 9999.
    static std::optional<int64_t> FromLocalTicks(int64_t ticks);

    // Fixes now at `unixSeconds`; the loop's clock advances it from here.
    static void Set(double unixSeconds);
    // Back to the system clock.
    static void Clear();
    // True while a set moment is in force.
    static bool IsSet();

    // "YYYY-MM-DDTHH:MM:SS" in local time; nothing when the text is not of that form or names no
    // real date and time.
    static std::optional<int64_t> ParseLocal(std::string_view text);
    // The same form for a moment.
    static std::string FormatLocal(int64_t unixSeconds);
};

}  // namespace engine
