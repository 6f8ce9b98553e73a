/*
 * Compares rotation helpers, scalar helpers and the seeded random source with values worked out by
 * hand. Rotations are mostly checked through the vectors they turn or the angles they give back,
 * because a quaternion and its negative describe the same turn. The random tests share one
 * process-wide generator and seed it first, which makes their draws repeatable.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Math.h"
#include "engine/Random.h"

using namespace engine;

namespace {

// Compares per component within `eps`. Callers comparing angles in degrees pass the wider 1e-2.
void ExpectVec(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

// Known values of the left-handed, y-up, z-forward frame.
TEST(Math, EulerTurnsForwardAsTheFrameDefines) {
    struct Case {
        Vec3 euler;
        Vec3 forward;
    } cases[] = {
        {{0, 90, 0}, {1, 0, 0}},    // yaw right
        {{0, -90, 0}, {-1, 0, 0}},  // yaw left
        {{90, 0, 0}, {0, -1, 0}},   // pitch down
        {{-90, 0, 0}, {0, 1, 0}},   // pitch up
        {{0, 0, 90}, {0, 0, 1}},    // roll keeps forward
        {{0, 180, 0}, {0, 0, -1}},
    };
    for (const auto& c : cases) ExpectVec(math::Euler(c.euler) * kForward, c.forward);
    // Roll of 90 turns up to the left.
    ExpectVec(math::Euler(0, 0, 90) * kUp, {-1, 0, 0});
    // z first, then x, then y: pitch down 90, then yaw 90 leaves forward pointing down.
    ExpectVec(math::Euler(90, 90, 0) * kForward, {0, -1, 0});
    // Pitching down by 90 tips up onto forward, and the yaw of 90 then carries it to the right.
    ExpectVec(math::Euler(90, 90, 0) * kUp, {1, 0, 0});
}

TEST(Math, EulerAnglesRoundTrip) {
    Vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {30, 0, 300}, {0, 0, 0}};
    for (const Vec3& e : cases) {
        Vec3 back = math::EulerAngles(math::Euler(e));
        ExpectVec(back, e, 1e-2f);
    }
    // Negative inputs come back in [0, 360).
    ExpectVec(math::EulerAngles(math::Euler(0, -90, 0)), {0, 270, 0}, 1e-2f);
}

TEST(Math, LookRotationPointsForwardAndKeepsUp) {
    Quat q = math::LookRotation({1, 0, 0});
    ExpectVec(q * kForward, {1, 0, 0});
    ExpectVec(q * kUp, {0, 1, 0});
    ExpectVec(q * kRight, {0, 0, -1});
    ExpectVec(math::EulerAngles(q), {0, 90, 0}, 1e-2f);
    Vec3 dir = glm::normalize(Vec3(0, 1, 1));
    ExpectVec(math::LookRotation(dir) * kForward, dir);
    // Looking 45 degrees up is a pitch of -45, reported as 315.
    ExpectVec(math::EulerAngles(math::LookRotation(dir)), {315, 0, 0}, 1e-2f);
    // Straight up and the zero vector do not produce NaNs.
    Quat up = math::LookRotation(kUp);
    // Forward is parallel to the default up here, which leaves the roll open, so just the forward
    // direction is checked.
    ExpectVec(up * kForward, kUp);
    EXPECT_EQ(math::LookRotation(Vec3(0.f)), math::Identity());
}

TEST(Math, ScalarHelpers) {
    EXPECT_FLOAT_EQ(math::Lerp(0.f, 10.f, 1.5f), 10.f);
    EXPECT_FLOAT_EQ(math::LerpUnclamped(0.f, 10.f, 1.5f), 15.f);
    EXPECT_FLOAT_EQ(math::MoveTowards(0.f, 10.f, 3.f), 3.f);
    EXPECT_FLOAT_EQ(math::MoveTowards(9.f, 10.f, 3.f), 10.f);
    // The short way from 350 to 10 crosses zero: +20, not -340. LerpAngle below adds half of that
    // to 350 and gives 360, without wrapping to 0.
    EXPECT_FLOAT_EQ(math::DeltaAngle(350.f, 10.f), 20.f);
    EXPECT_FLOAT_EQ(math::LerpAngle(350.f, 10.f, 0.5f), 360.f);
    EXPECT_FLOAT_EQ(math::Repeat(-1.f, 360.f), 359.f);
    // Going 3 along a length of 2 reaches the end and comes back by 1.
    EXPECT_FLOAT_EQ(math::PingPong(3.f, 2.f), 1.f);
    ExpectVec(math::MoveTowards(Vec3(0), Vec3(10, 0, 0), 4.f), {4, 0, 0});
    EXPECT_NEAR(math::SignedAngle(kForward, kRight, kUp), 90.f, 1e-3f);
    EXPECT_NEAR(math::Angle(math::Identity(), math::Euler(0, 90, 0)), 90.f, 1e-2f);
}

TEST(Random, IntRangeExcludesMaxFloatRangeIncludesBothEnds) {
    Random::InitState(7);
    std::set<int> seen;
    // With 2000 draws from two possible values, both are expected to turn up.
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(1, 3);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
    // An empty range gives its lower end.
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 2000; ++i) {
        float f = Random::Range(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LE(f, 1.f);
    }
}

TEST(Random, SameSeedSameSequence) {
    Random::InitState(42);
    int a[5];
    for (int& v : a) v = Random::Range(0, 1000);
    // Seeding again restarts the sequence. Any other draw between here and the comparison would
    // shift it.
    Random::InitState(42);
    for (int v : a) EXPECT_EQ(Random::Range(0, 1000), v);
}
