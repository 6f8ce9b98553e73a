// The wall clock: the system clock by default; a set moment that the loop's clock runs on; local
// tick stamps and their moments, across changes of daylight saving.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "game/ProcessState.h"

namespace {

using engine::WallClock;

// Runs a test under a POSIX time-zone rule and puts the process's zone back afterwards.
class ZoneScope {
  public:
    explicit ZoneScope(const char* tz) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ZoneScope() {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    std::optional<std::string> old_;
};

// Central Europe: UTC+1, daylight saving (UTC+2) from the last Sunday of March 02:00 to the
// last Sunday of October 03:00.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

class WallClockTest : public ::testing::Test {
  protected:
    WallClockTest() { game::ResetProcessState(); }
    ~WallClockTest() override { game::ResetProcessState(); }
};

TEST_F(WallClockTest, ReadsTheSystemClockUntilSet) {
    EXPECT_FALSE(WallClock::IsSet());
    const auto before = static_cast<int64_t>(std::time(nullptr));
    const int64_t now = WallClock::Now();
    EXPECT_GE(now, before);
    EXPECT_LE(now, before + 5);
}

TEST_F(WallClockTest, ASetMomentRunsOnWithTheLoopsClockAndResetClearsIt) {
    WallClock::Set(1'000'000.0);
    EXPECT_EQ(WallClock::Now(), 1'000'000);
    engine::World world;
    world.Step(1.f / 30.f, 90.f);
    EXPECT_EQ(WallClock::Now(), 1'000'090);
    // The loop's clock starting again (a new game in the process) does not move the date back.
    engine::Time::Reset();
    EXPECT_EQ(WallClock::Now(), 1'000'090);
    world.Step(1.f / 30.f, 10.f);
    EXPECT_EQ(WallClock::Now(), 1'000'100);
    game::ResetProcessState();
    EXPECT_FALSE(WallClock::IsSet());
}

TEST_F(WallClockTest, ParsesOnlyRealLocalDateTimes) {
    ZoneScope zone("UTC0");
    EXPECT_EQ(WallClock::ParseLocal("1970-01-01T00:00:00"), 0);
    EXPECT_EQ(WallClock::ParseLocal("2026-01-15T10:00:00"), 1'768'471'200);
    EXPECT_EQ(WallClock::ParseLocal("2024-02-29T23:59:59"), 1'709'251'199);
    for (const char* bad :
         {"", "2026-01-15", "2026-01-15 10:00:00", "2026-13-01T00:00:00", "2026-02-29T00:00:00",
          "2026-01-15T24:00:00", "2026-01-15T10:60:00", "2026-1-15T10:00:00", "2026-01-15T10:00:0x",
          "0000-01-01T00:00:00", "2026-01-15T10:00:00Z"})
        EXPECT_FALSE(WallClock::ParseLocal(bad)) << bad;
    EXPECT_EQ(WallClock::FormatLocal(1'768'471'200), "2026-01-15T10:00:00");
}

TEST_F(WallClockTest, TicksCountHundredNanosecondsOfTheLocalCalendarSinceYearOne) {
    ZoneScope zone("UTC0");
    EXPECT_EQ(WallClock::ToLocalTicks(0.0), WallClock::kTicksEpochSeconds * WallClock::kTicksPerSecond);
    EXPECT_EQ(WallClock::ToLocalTicks(1.5), (WallClock::kTicksEpochSeconds + 1) * WallClock::kTicksPerSecond +
                                                WallClock::kTicksPerSecond / 2);
    // 64-bit ticks well beyond the 32-bit range go back to the same moment.
    const int64_t ticks = WallClock::ToLocalTicks(1'768'471'200.0);
    EXPECT_GT(ticks, int64_t{1} << 59);
    EXPECT_EQ(WallClock::FromLocalTicks(ticks), 1'768'471'200);
    EXPECT_FALSE(WallClock::FromLocalTicks(-1));
}

TEST_F(WallClockTest, LocalTicksFollowTheZoneAndReadBackAcrossDaylightSaving) {
    ZoneScope zone(kCentralEurope);
    // 2026-03-29 00:58 UTC is 01:58 CET; five minutes later it is 03:03 CEST.
    const int64_t before = 1'774'745'880;
    const int64_t after = before + 300;
    const int64_t beforeTicks = WallClock::ToLocalTicks(static_cast<double>(before));
    const int64_t afterTicks = WallClock::ToLocalTicks(static_cast<double>(after));
    // The local calendar jumped an hour more than the time that passed ...
    EXPECT_EQ((afterTicks - beforeTicks) / WallClock::kTicksPerSecond, 65 * 60);
    // ... but each stamp reads back as its own moment.
    EXPECT_EQ(WallClock::FromLocalTicks(beforeTicks), before);
    EXPECT_EQ(WallClock::FromLocalTicks(afterTicks), after);
    EXPECT_EQ(WallClock::FormatLocal(after), "2026-03-29T03:03:00");
    // A local time the spring change skips does not exist.
    EXPECT_FALSE(WallClock::ParseLocal("2026-03-29T02:30:00"));
}

}  // namespace
