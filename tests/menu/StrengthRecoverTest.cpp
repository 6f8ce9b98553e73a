// Strength regeneration: one point per 300 s of the wall clock up to 10, credited at start from
// the profile's stamp, kept in step in every scene whether or not the currency bar is shown.

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/WallClock.h"
#include "game/menu/PropertyDisplayControllor.h"
#include "game/menu/StrengthRecover.h"
#include "menu/MenuTestSupport.h"

namespace {

using engine::WallClock;
using game::PlayerData;
using game::StrengthRecover;
using menutest::kMoment;

constexpr auto kStrength = PlayerData::ItemType::Strength;

class StrengthRecoverTest : public menutest::SceneWorld {
  public:
    // Strength `strength` with the last step `ago` seconds before now (negative: in the future).
    void Stored(int strength, int64_t ago) {
        Profile().SetItemNum(kStrength, strength);
        Profile().SetStrengthRecoverLT(WallClock::ToLocalTicks(static_cast<double>(WallClock::Now() - ago)));
    }
    // Seconds from the stored stamp to now.
    int64_t StampAge() {
        return WallClock::Now() - WallClock::FromLocalTicks(Profile().GetStrengthRecoverLT()).value_or(0);
    }
    StrengthRecover* Start() {
        StrengthRecover* rule = StrengthRecover::Instance();
        EXPECT_NE(rule, nullptr);
        return rule;
    }
};

class StrengthRecoverTestCase : public ::testing::Test, public StrengthRecoverTest {};

TEST_F(StrengthRecoverTestCase, CreditsTheStepsDueSinceTheStampAtStart) {
    struct Case {
        int strength;
        int64_t ago;
        int expectStrength;
        int expectCountDown;
        int64_t expectStampAge;
    } cases[] = {
        // 1000 s: three steps due, capped at the limit; the stamp keeps the 100 s left over.
        {9, 1000, 10, 200, 100},
        // 650 s: two steps, 50 s into the third.
        {3, 650, 5, 250, 50},
        // Within one step nothing is due and the stamp stays.
        {3, 120, 3, 180, 120},
        // A stamp 30 years old (ticks far past 32 bits) fills the bar and no more.
        {0, int64_t{30} * 365 * 86400, 10, 300 - static_cast<int>((int64_t{30} * 365 * 86400) % 300),
         (int64_t{30} * 365 * 86400) % 300},
    };
    for (const Case& c : cases) {
        Stored(c.strength, c.ago);
        StrengthRecover* rule = Start();
        rule->InitStrengthRecover();
        EXPECT_EQ(Item(kStrength), c.expectStrength) << c.ago;
        EXPECT_EQ(rule->countDownTime, c.expectCountDown) << c.ago;
        EXPECT_EQ(StampAge(), c.expectStampAge) << c.ago;
    }
}

TEST_F(StrengthRecoverTestCase, AStampInTheFutureNeverGrantsStrength) {
    // The clock was put back an hour (or the stamp was written by a clock running ahead).
    Stored(4, -3600);
    StrengthRecover* rule = Start();
    EXPECT_EQ(Item(kStrength), 4);
    EXPECT_EQ(rule->countDownTime, 300);
    EXPECT_EQ(StampAge(), 0);
    // Put back while the countdown runs: still nothing, the countdown starts afresh.
    Wait(120.f);
    EXPECT_EQ(rule->countDownTime, 180);
    WallClock::Set(static_cast<double>(WallClock::Now() - 7200));
    Frames();
    EXPECT_EQ(Item(kStrength), 4);
    EXPECT_EQ(rule->countDownTime, 300);
}

TEST_F(StrengthRecoverTestCase, ANeverSetStampStartsCountingFromNow) {
    Profile().SetItemNum(kStrength, 2);
    Profile().SetStrengthRecoverLT(0);
    StrengthRecover* rule = Start();
    EXPECT_EQ(Item(kStrength), 2);
    EXPECT_EQ(rule->countDownTime, 300);
    EXPECT_EQ(StampAge(), 0);
}

TEST_F(StrengthRecoverTestCase, CountsDownOnTheWallClockAndStopsAtTheLimit) {
    Stored(8, 0);
    StrengthRecover* rule = Start();
    Wait(299.f);
    EXPECT_EQ(Item(kStrength), 8);
    EXPECT_EQ(rule->countDownTime, 1);
    Wait(1.f);
    EXPECT_EQ(Item(kStrength), 9);
    EXPECT_EQ(rule->countDownTime, 300);
    Wait(300.f);
    EXPECT_EQ(Item(kStrength), 10);
    EXPECT_FALSE(rule->IsCounting());
    Wait(3000.f);
    EXPECT_EQ(Item(kStrength), 10);
}

TEST_F(StrengthRecoverTestCase, SpendingFromAFullBarStartsAFreshCountdownWithoutAnyListener) {
    // Full since an hour ago; no currency bar listens (a race scene's restart spends the point).
    Stored(10, 3600);
    StrengthRecover* rule = Start();
    Frames();
    Profile().ReduceItemNum(kStrength, 1);
    Frames();
    EXPECT_TRUE(rule->IsCounting());
    EXPECT_EQ(rule->countDownTime, 300);
    EXPECT_EQ(StampAge(), 0);
    // The next start (a scene change, a resume) credits nothing early.
    rule->InitStrengthRecover();
    EXPECT_EQ(Item(kStrength), 9);
    Wait(299.f);
    EXPECT_EQ(Item(kStrength), 9);
    Wait(1.f);
    EXPECT_EQ(Item(kStrength), 10);
}

TEST_F(StrengthRecoverTestCase, TwoPointsSpentAtOnceFromAFullBarAreNotRefundedAtOnce) {
    Stored(10, 3600);
    Start();
    Frames();
    Profile().ReduceItemNum(kStrength, 2);
    Frames();
    EXPECT_EQ(Item(kStrength), 8);
    Wait(300.f);
    EXPECT_EQ(Item(kStrength), 9);
}

TEST_F(StrengthRecoverTestCase, ARegainedFullBarStopsTheCountdown) {
    Stored(5, 100);
    StrengthRecover* rule = Start();
    Profile().SetItemNum(kStrength, 12);
    Frames();
    EXPECT_FALSE(rule->IsCounting());
    EXPECT_EQ(StampAge(), 0);
}

TEST(StrengthTimeText, MinutesAndTwoDigitSeconds) {
    EXPECT_EQ(StrengthRecover::SecondsToTimeStr(300), "5:00");
    EXPECT_EQ(StrengthRecover::SecondsToTimeStr(61), "1:01");
    EXPECT_EQ(StrengthRecover::SecondsToTimeStr(247), "4:07");
    EXPECT_EQ(StrengthRecover::SecondsToTimeStr(59), "0:59");
    EXPECT_EQ(StrengthRecover::SecondsToTimeStr(-3), "0:00");
    EXPECT_EQ(game::PropertyDisplayControllor::SecondsToTimeStr(300), "5:00");
}

// Daylight saving: elapsed time is taken between moments, not between local clock readings.
class StrengthAcrossDaylightSaving : public StrengthRecoverTestCase {
  protected:
    StrengthAcrossDaylightSaving() {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    ~StrengthAcrossDaylightSaving() override {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    std::optional<std::string> old_;
};

TEST_F(StrengthAcrossDaylightSaving, SpringForwardGrantsNoExtraHour) {
    // Stamped at 01:58 CET; now 03:04 CEST: six minutes passed, though the clock moved 66.
    const int64_t stamp = 1'774'745'880;
    WallClock::Set(static_cast<double>(stamp + 360));
    Profile().SetItemNum(kStrength, 3);
    Profile().SetStrengthRecoverLT(WallClock::ToLocalTicks(static_cast<double>(stamp)));
    StrengthRecover* rule = Start();
    EXPECT_EQ(Item(kStrength), 4);
    EXPECT_EQ(rule->countDownTime, 240);
}

TEST_F(StrengthAcrossDaylightSaving, FallBackWithholdsNoHour) {
    // Stamped at 01:50 CEST on 2026-10-25; now 02:05 CET: 75 minutes passed, the clock moved 15.
    const int64_t stamp = 1'792'885'800;
    WallClock::Set(static_cast<double>(stamp + 75 * 60));
    EXPECT_EQ(WallClock::FormatLocal(stamp), "2026-10-25T01:50:00");
    EXPECT_EQ(WallClock::FormatLocal(stamp + 75 * 60), "2026-10-25T02:05:00");
    Profile().SetItemNum(kStrength, 0);
    Profile().SetStrengthRecoverLT(WallClock::ToLocalTicks(static_cast<double>(stamp)));
    Start();
    EXPECT_EQ(Item(kStrength), 10);
}

}  // namespace
