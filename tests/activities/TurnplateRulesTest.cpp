/*
 * Checks the wheel's rules directly, without a scene. The schedule tests pass explicit local times
 * to Refresh and UseSpin, which share the profile's stored count and time stamp, so the order of
 * those calls matters. The draw turns weights into a sector, and the spin is stepped frame by
 * frame until it rests on that sector's angle. One randomized test chains schedule, draw and spin;
 * the last ones cover the merging of JSON bodies and the check of phone numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/WallClock.h"
#include "game/ProcessState.h"
#include "game/activities/PhoneNumberInputControllor.h"
#include "game/activities/TurnplateControllor.h"
#include "game/activities/TurnplateDraw.h"
#include "game/activities/TurnplateSchedule.h"
#include "game/activities/TurnplateSpin.h"
#include "game/data/TurnplateJsonData.h"
#include "game/profile/PlayerData.h"
#include "profile/ProfileTestSupport.h"

// The lucky wheel's rules without its box: the daily schedule, the draw, the spin and the
// request bodies.

namespace {

using game::TurnplateSchedule;
using game::TurnplateSpin;

// A fresh profile and process state; the wall clock set by each test.
class WheelRules : public ::testing::Test {
  protected:
    // The members are constructed before this body runs, so the temporary data directory is
    // already in place when the state is reset.
    WheelRules() { game::ResetProcessState(); }
    ~WheelRules() override { game::ResetProcessState(); }

    // An unreadable time is reported with its text and becomes 0, so the test goes on with a wrong
    // moment rather than reading an empty optional.
    static int64_t At(const char* local) {
        const std::optional<int64_t> t = engine::WallClock::ParseLocal(local);
        EXPECT_TRUE(t.has_value()) << local;
        return t.value_or(0);
    }
    TurnplateSchedule::State Refresh(int64_t now) {
        return TurnplateSchedule::Refresh(profile(), config, now);
    }
    game::PlayerData& profile() { return game::PlayerData::Instance(); }

    profiletest::TempDataDir data;
    game::TurnplateJsonData config{
        R"({"IntervalTime":"0|60|120","TotalTime":"3","NoMoneyProbability":[1,1,1,1,1,1,1,1]})", "test"};
};

TEST_F(WheelRules, ThreeSpinsADayWaitZeroThenOneThenTwoMinutes) {
    int64_t now = At("2026-03-10T10:00:00");
    engine::WallClock::Set(static_cast<double>(now));
    TurnplateSchedule::State s = Refresh(now);
    EXPECT_TRUE(s.isCanTurnplate);
    EXPECT_EQ(TurnplateSchedule::StatusText(s), "Starting !");

    // The first spin's wait of 0 is covered by the check above; these are the waits after the
    // first and the second spin.
    const int waits[] = {60, 120};
    for (int wait : waits) {
        SCOPED_TRACE(wait);
        TurnplateSchedule::UseSpin(profile(), now);
        s = Refresh(now);
        EXPECT_FALSE(s.isCanTurnplate);
        EXPECT_EQ(TurnplateSchedule::StatusText(s), TurnplateSchedule::SecondsToTimeStr(wait));
        // One second before the end the spin is still refused; at exactly the full wait it is
        // offered.
        s = Refresh(now + wait - 1);
        EXPECT_FALSE(s.isCanTurnplate);
        EXPECT_EQ(TurnplateSchedule::StatusText(s), "0:01");
        now += wait;
        s = Refresh(now);
        EXPECT_TRUE(s.isCanTurnplate);
    }
    // The second spin was at 10:01:00 and needs 120 seconds, so at 10:02:00 one minute is left.
    EXPECT_EQ(TurnplateSchedule::StatusText(Refresh(At("2026-03-10T10:02:00"))), "1:00");
    // The third spin reaches the daily total of 3, and from here on no amount of waiting helps on
    // the same date.
    TurnplateSchedule::UseSpin(profile(), now);
    for (const char* later : {"2026-03-10T10:30:00", "2026-03-10T23:59:59"}) {
        s = Refresh(At(later));
        EXPECT_TRUE(s.usedUp) << later;
        EXPECT_EQ(TurnplateSchedule::StatusText(s), "No turn today") << later;
    }
    // The next calendar day starts a new count, with the first spin at once.
    s = Refresh(At("2026-03-11T00:00:01"));
    EXPECT_TRUE(s.isCanTurnplate);
    EXPECT_EQ(s.leftUseTime, 0);
}

// The new date has a smaller month and day than the old one, so comparing those without the year
// would miss the change.
TEST_F(WheelRules, TheCountStartsAgainFromThirtyFirstDecemberToFirstJanuary) {
    const int64_t eve = At("2026-12-31T23:50:00");
    engine::WallClock::Set(static_cast<double>(eve));
    Refresh(eve);
    TurnplateSchedule::UseSpin(profile(), eve);
    TurnplateSchedule::UseSpin(profile(), eve);
    TurnplateSchedule::UseSpin(profile(), eve);
    EXPECT_TRUE(Refresh(eve + 60).usedUp);
    // Only 15 minutes after the last spin: the date decides, not the time elapsed.
    const TurnplateSchedule::State s = Refresh(At("2027-01-01T00:05:00"));
    EXPECT_FALSE(s.usedUp);
    EXPECT_TRUE(s.isCanTurnplate);
    EXPECT_EQ(profile().GetUseTurnplateTime(), 0);
    EXPECT_TRUE(TurnplateSchedule::IsEarlierDay(eve, At("2027-01-01T00:00:00")));
    EXPECT_FALSE(TurnplateSchedule::IsEarlierDay(At("2027-01-01T00:00:00"), eve));
}

TEST_F(WheelRules, ATimeStampInTheFutureCountsAsNoTimeElapsed) {
    const int64_t now = At("2026-03-10T10:00:00");
    engine::WallClock::Set(static_cast<double>(now));
    Refresh(now);
    // Taken literally, the elapsed time would be -3600 seconds and the wait 60 + 3600 = 3660.
    // Counted as zero, it leaves the plain 60.
    TurnplateSchedule::UseSpin(profile(), now + 3600);  // the clock was put back an hour since
    engine::LogCapture log;
    TurnplateSchedule::State s = Refresh(now);
    EXPECT_FALSE(s.isCanTurnplate);
    EXPECT_EQ(s.leftSecond, 60);
    EXPECT_TRUE(log.Contains("in the future"));
    // The wait now runs from the present, not from the stamp an hour ahead.
    EXPECT_TRUE(Refresh(now + 60).isCanTurnplate);
}

// The stored day is later than today, so a reset that looked only for an earlier stored day would
// leave the wheel used up until that day had passed.
TEST_F(WheelRules, ADayUsedUpUnderAClockThatRanAheadDoesNotBlockTheRealToday) {
    const int64_t ahead = At("2026-03-12T10:00:00");
    engine::WallClock::Set(static_cast<double>(ahead));
    Refresh(ahead);
    for (int i = 0; i < 3; ++i) TurnplateSchedule::UseSpin(profile(), ahead);
    EXPECT_TRUE(Refresh(ahead).usedUp);
    // The clock is put right, two days back.
    const int64_t today = At("2026-03-10T09:00:00");
    engine::WallClock::Set(static_cast<double>(today));
    const TurnplateSchedule::State s = Refresh(today);
    EXPECT_TRUE(s.isCanTurnplate);
    EXPECT_EQ(s.leftUseTime, 0);
    // The stored date now starts with today's, so the day ahead no longer counts.
    EXPECT_EQ(profile().GetLastTurnplateDate().substr(0, 10), "2026-03-10");
}

// Minutes are not carried into hours, seconds are padded to two digits and a negative time shows
// as zero: 125 gives 2:05 and 3600 gives 60:00.
TEST_F(WheelRules, TimeTexts) {
    const std::pair<int, const char*> cases[] = {
        {9, "0:09"}, {0, "0:00"}, {125, "2:05"}, {3600, "60:00"}, {-5, "0:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TurnplateSchedule::SecondsToTimeStr(seconds), text) << seconds;
    // There are 10,000,000 ticks to a second and fractions are cut off, so 2.5 seconds come back
    // as 2.
    EXPECT_EQ(TurnplateSchedule::SystemTicksToSecond(25'000'000), 2);
    EXPECT_EQ(TurnplateSchedule::SystemSecondToTicks(3), 30'000'000);
}

// Numbers are accepted both bare and as strings. An index past the last wait returns that wait, so
// index 7 gives 30, and a negative weight becomes 0.
TEST(TurnplateConfig, ReadsValuesInTheirTextFormAndTheLastWaitRepeats) {
    game::TurnplateJsonData c(R"({"IntervalTime":"0|30","TotalTime":5,"NoMoneyProbability":["2",3,-1]})",
                              "t");
    EXPECT_EQ(c.GetTotalTime(), 5);
    EXPECT_EQ(c.GetIntervalSecond(0), 0);
    EXPECT_EQ(c.GetIntervalSecond(1), 30);
    EXPECT_EQ(c.GetIntervalSecond(7), 30);
    EXPECT_EQ(c.GetProbability(false), (std::vector<int>{2, 3, 0}));
    engine::LogCapture log;
    game::TurnplateJsonData broken("not json", "broken");
    // Unreadable text yields a total of 0 spins instead of a failure, and the log names the source
    // given to the constructor.
    EXPECT_EQ(broken.GetTotalTime(), 0);
    EXPECT_TRUE(log.Contains("broken is not a JSON object"));
}

TEST(TurnplateDraw, WeightsOneZeroThreePickTheFirstAndTheLastSectors) {
    game::TurnplateDraw draw;
    // Rolls run from 1 to the total of 4. Roll 1 falls in the first sector's share, rolls 2 to 4
    // in the last one's, and the zero weights between take none.
    draw.SetWeights({1, 0, 0, 0, 0, 0, 0, 3});
    ASSERT_EQ(draw.Total(), 4);
    EXPECT_EQ(draw.SectorFor(1), 0);
    for (int r = 2; r <= 4; ++r) EXPECT_EQ(draw.SectorFor(r), 7) << r;
    EXPECT_EQ(draw.SectorFor(0), std::nullopt);
    EXPECT_EQ(draw.SectorFor(5), std::nullopt);
}

TEST(TurnplateDraw, OnlyTheEightSectorsAreDrawnAndATotalOfZeroDrawsNothing) {
    game::TurnplateDraw draw;
    // Weights past the eighth are no sectors (the old twelve slots could pick them).
    draw.SetWeights({0, 0, 0, 0, 0, 0, 0, 0, 5, 5, 5, 5});
    EXPECT_EQ(draw.Total(), 0);
    EXPECT_EQ(draw.Draw(), std::nullopt);
    // Usable gives the same verdict as Total and Draw without an instance.
    EXPECT_FALSE(game::TurnplateDraw::Usable({0, 0, 0, 0, 0, 0, 0, 0, 9}));
    draw.SetWeights({0, 0, 2, 0, 0, 0, 0, 0, 5, 5, 5, 5});
    engine::Random::InitState(4);
    // Weight 2 on sector 2 is the whole total, so any roll has to give it; the fives behind the
    // eighth place would show up as another sector.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(draw.Draw(), 2);
}

// Runs a spin to its end in frames of `dt` seconds (or random ones from `rng`); the game seconds
// it took, or -1 when it had not ended after a minute.
float RunSpin(TurnplateSpin& spin, int sector, float dt, std::mt19937* rng = nullptr) {
    spin.SpeedUp();
    spin.SetTarget(sector);
    // Frames from 1/90 to 1/8 of a second, so the random runs mix smooth and badly stuttering
    // play.
    std::uniform_real_distribution<float> frame(1.f / 90.f, 1.f / 8.f);
    for (float t = 0.f; t < 60.f;) {
        const float step = rng ? frame(*rng) : dt;
        t += step;
        // Step returns true on the frame in which the wheel comes to rest.
        if (spin.Step(step)) return t;
    }
    return -1.f;
}

TEST(TurnplateSpin, EverySectorComesToRestExactlyOnItsAngle) {
    for (float dt : {1.f / 30.f, 1.f / 60.f, 1.f / 34.f, 0.1f}) {
        // One spin object serves all eight sectors, so each run after the first starts from the
        // angle where the last one stopped.
        TurnplateSpin spin;
        for (int sector = 0; sector < 8; ++sector) {
            SCOPED_TRACE("dt " + std::to_string(dt) + ", sector " + std::to_string(sector));
            const float took = RunSpin(spin, sector, dt);
            ASSERT_GT(took, TurnplateSpin::fWaitTime);
            EXPECT_LT(took, 8.f);
            // An exact comparison is meant: the wheel must end on the angle itself, not merely
            // close to it, whatever the frame length.
            EXPECT_EQ(spin.angle, 45.f * static_cast<float>(sector));
            EXPECT_FALSE(spin.IsRolling());
        }
    }
}

TEST(TurnplateSpin, ForSectorZeroOnlyAnglesFromZeroStartTheSlowDown) {
    // The window opens at the target and reaches forward: 4.9 is inside, while 358, only two
    // degrees short of a full turn, is not.
    EXPECT_TRUE(TurnplateSpin::Near(0.f, 0.f, 5.f));
    EXPECT_TRUE(TurnplateSpin::Near(4.9f, 0.f, 5.f));
    EXPECT_FALSE(TurnplateSpin::Near(358.f, 0.f, 5.f));
    EXPECT_FALSE(TurnplateSpin::Near(355.5f, 0.f, 5.f));
    // A long frame that jumps across the sector still counts as passing it.
    EXPECT_TRUE(TurnplateSpin::Passes(350.f, 25.f, 0.f, 5.f));
    EXPECT_TRUE(TurnplateSpin::Passes(80.f, 20.f, 90.f, 5.f));
    EXPECT_FALSE(TurnplateSpin::Passes(100.f, 20.f, 90.f, 5.f));
    EXPECT_FALSE(TurnplateSpin::Passes(340.f, 15.f, 0.f, 5.f));
}

TEST(TurnplateSpin, NoSpinRunsLongerThanAFewSecondsWhateverTheWeightsClockAndFrames) {
    game::ResetProcessState();
    profiletest::TempDataDir data;
    // The fixed seed makes a failing run repeatable.
    std::mt19937 rng(20270103u);
    std::uniform_int_distribution<int> weight(0, 4), big(0, 1000000), day(0, 86399 * 40);
    int refused = 0, spun = 0;
    TurnplateSpin spin;
    for (int run = 0; run < 400; ++run) {
        // Zero to twelve weights, so lists shorter and longer than the eight sectors both occur.
        std::vector<int> weights(static_cast<size_t>(rng() % 13));
        // Every seventh run uses weights up to a million; the others range from -1 to 3, which
        // mixes in negative and zero weights.
        for (int& w : weights) w = run % 7 == 0 ? big(rng) : weight(rng) - 1;
        // The schedule at a random moment of a random day: the spin only runs when it is offered.
        const int64_t now = 1'767'225'600 + day(rng);
        game::TurnplateJsonData config(R"({"IntervalTime":"0|60|120","TotalTime":"3"})", "fuzz");
        if (!TurnplateSchedule::Refresh(game::PlayerData::Instance(), config, now).isCanTurnplate) continue;
        game::TurnplateDraw draw;
        draw.SetWeights(weights);
        const std::optional<int> sector = draw.Draw();
        if (!sector) {
            // A wheel that can draw nothing refuses the spin.
            EXPECT_FALSE(game::TurnplateDraw::Usable(weights));
            ++refused;
            continue;
        }
        ASSERT_GE(*sector, 0);
        ASSERT_LT(*sector, 8);
        EXPECT_GT(weights[static_cast<size_t>(*sector)], 0);
        // The fixed frame length of 0 is ignored here because a generator is passed.
        const float took = RunSpin(spin, *sector, 0.f, &rng);
        ASSERT_GT(took, 0.f) << "a spin did not end within a minute";
        EXPECT_LT(took, 8.f) << "sector " << *sector;
        EXPECT_EQ(spin.angle, 45.f * static_cast<float>(*sector));
        ++spun;
    }
    // Guards against an empty pass: runs that skip or refuse the spin check little, so enough of
    // both outcomes must have occurred.
    EXPECT_GT(spun, 100);
    EXPECT_GT(refused, 10);
    game::ResetProcessState();
}

TEST(TurnplateRequests, CombineJsonDataMergesTwoObjectsFirstMembersFirst) {
    using game::TurnplateControllor;
    EXPECT_EQ(TurnplateControllor::CombineJsonData(R"({"a":1})", R"({"b":2})"), R"({"a":1,"b":2})");
    EXPECT_EQ(TurnplateControllor::CombineJsonData("{}", R"({"ActivityType":"ZhuanPan"})"),
              R"({"ActivityType":"ZhuanPan"})");
    // A member found in both objects keeps its first position but takes the second object's value.
    EXPECT_EQ(TurnplateControllor::CombineJsonData(R"({"AwardID":0,"x":1})", R"({"AwardID":4})"),
              R"({"AwardID":4,"x":1})");
    engine::LogCapture log;
    // Input that is not an object is logged and left out, and the other side's members survive.
    EXPECT_EQ(TurnplateControllor::CombineJsonData("[1]", R"({"b":2})"), R"({"b":2})");
    EXPECT_TRUE(log.Contains("not a JSON object"));
}

// The letter, space and plus cases are eleven characters long too, so length alone is not enough.
// Eleven zeros pass, since no prefix is checked.
TEST(PhoneNumber, ElevenDigitsAreANumberAnythingElseIsNot) {
    const std::pair<const char*, bool> cases[] = {
        {"13800138000", true},  {"00000000000", true},  {"1380013800", false}, {"138001380001", false},
        {"1380013800a", false}, {"1380013 800", false}, {"", false},           {"+1380013800", false},
    };
    for (const auto& [text, ok] : cases)
        EXPECT_EQ(game::PhoneNumberInputControllor::CheckPhoneNumberEnabled(text), ok) << text;
}

}  // namespace
