/*
 * Checks the easing curves by value and the tween manager by running tweens in a World stepped by
 * hand. A test starts tweens through the manager or the static facade, sets them up with chained
 * calls, advances frames, and then reads the animated value, the callback counters and the lookup
 * by id. Expected positions follow from elapsed time divided by duration, which is why most of
 * these tests choose the linear ease. Several cases depend on the tweens being updated in the
 * order they were created, and on callbacks being free to change the manager during an update.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Ease.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/TweenManager.h"
#include "engine/Tweens.h"
#include "engine/World.h"

using namespace engine;

namespace {

// A tenth of a second, so Frames(n) moves the tweens on by n tenths unless another step is passed.
constexpr float kFrame = 0.1f;

class TweenTest : public ::testing::Test {
  protected:
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
    TweenManager& tweens() { return world.tweens(); }

    // Outlives the test body, while tween callbacks capture locals of that body by reference.
    // Frames may therefore be stepped only inside the body.
    World world;
};

}  // namespace

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Going through the integers covers the curves from Linear to InOutBounce as long as their
    // enum values stay contiguous.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_FLOAT_EQ(EaseProgress(static_cast<Ease>(e), 0.f), 0.f);
        EXPECT_FLOAT_EQ(EaseProgress(static_cast<Ease>(e), 1.f), 1.f);
        // Input outside 0 to 1 is clamped, so a time past the end still gives exactly the target.
        EXPECT_FLOAT_EQ(EaseProgress(static_cast<Ease>(e), -0.5f), 0.f);
        EXPECT_FLOAT_EQ(EaseProgress(static_cast<Ease>(e), 1.5f), 1.f);
    }
}

TEST(Ease, KnownValuesOfTheUsualFormulas) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InOutQuad shows the two halves of a curve: at 0.25 it is 2 * 0.25^2 = 0.125, at 0.75 it is 1
    // - 2 * 0.25^2 = 0.875. The In curves mirror the Out curves, so InBounce at 0.5 is 1 -
    // 0.765625 = 0.234375. OutExpo at 0.5 is 1 - 2^-5 = 0.96875.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InSine, 0.5f, 0.29289322f},  {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.5f, 0.5f},      {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InBack, 0.5f, -0.0876975f},  {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.1f, 1.25f},    {Ease::OutExpo, 0.5f, 0.96875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseProgress(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Ease, BackCurvesLeaveTheUnitRange) {
    float maxOut = 0.f, minIn = 0.f, minInOut = 0.f, maxInOut = 0.f;
    // The extremes lie inside the curve, so 101 samples are searched for them; the tolerance of
    // 0.005 covers a peak that falls between two samples.
    for (int i = 0; i <= 100; ++i) {
        float t = i / 100.f;
        maxOut = std::max(maxOut, EaseProgress(Ease::OutBack, t));
        minIn = std::min(minIn, EaseProgress(Ease::InBack, t));
        minInOut = std::min(minInOut, EaseProgress(Ease::InOutBack, t));
        maxInOut = std::max(maxInOut, EaseProgress(Ease::InOutBack, t));
    }
    EXPECT_NEAR(maxOut, 1.1f, 0.005f);  // the 1.70158 constant overshoots by about 10%
    EXPECT_NEAR(minIn, -0.1f, 0.005f);
    EXPECT_LT(minInOut, -0.05f);
    EXPECT_GT(maxInOut, 1.05f);
}

TEST_F(TweenTest, MoveReachesTargetAfterDurationAndCompletesOnce) {
    Node* n = world.CreateNode("box");
    int completed = 0;
    Tween t = tweens().MoveLocal(n, Vec3(10.f, 0.f, 0.f), 1.f).SetEase(Ease::Linear).OnComplete([&] {
        ++completed;
    });
    Frames(5);
    EXPECT_NEAR(n->localPosition().x, 5.f, 1e-4f);
    EXPECT_TRUE(t.IsActive());
    Frames(5);
    // Compared exactly, because the last frame has to write the target itself and not a sum of
    // rounded steps.
    EXPECT_EQ(n->localPosition(), Vec3(10.f, 0.f, 0.f));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    // Further frames show that a finished tween is gone and does not complete a second time.
    Frames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, KillByIdStopsOrCompletes) {
    struct Case {
        bool complete;
        float expectedX;
        int expectedCompletions;
    };
    // After 0.4 s a plain kill leaves x at 4 and reports no completion, while a completing kill
    // jumps to 10 and calls OnComplete once.
    for (const Case c : {Case{false, 4.f, 0}, Case{true, 10.f, 1}}) {
        SCOPED_TRACE(c.complete);
        Node* n = world.CreateNode("panel");
        int completed = 0;
        tweens()
            .MoveLocal(n, Vec3(10.f, 0.f, 0.f), 1.f)
            .SetEase(Ease::Linear)
            .SetId("ShowPanel")
            .OnComplete([&] { ++completed; });
        // A second tween under another id shows that Kill picks by id; its return value of 1 is
        // the number of tweens it hit.
        Node* other = world.CreateNode("other");
        tweens().MoveLocal(other, Vec3(1.f), 1.f).SetId("Other");
        Frames(4);
        EXPECT_TRUE(tweens().IsTweening("ShowPanel"));
        EXPECT_EQ(tweens().Kill("ShowPanel", c.complete), 1);
        EXPECT_FALSE(tweens().IsTweening("ShowPanel"));
        EXPECT_TRUE(tweens().IsTweening("Other"));
        EXPECT_NEAR(n->localPosition().x, c.expectedX, 1e-4f);
        EXPECT_EQ(completed, c.expectedCompletions);
        // Long enough for the killed tween to have finished, so one that was still being updated
        // would show up as a changed x or an extra completion.
        Frames(10);
        EXPECT_NEAR(n->localPosition().x, c.expectedX, 1e-4f);
        EXPECT_EQ(completed, c.expectedCompletions);
        EXPECT_EQ(tweens().Kill("ShowPanel", c.complete), 0);
    }
}

TEST_F(TweenTest, KillWithCompletionBeforeTheDelayEndsJumpsToTheEnd) {
    Node* n = world.CreateNode("row");
    n->SetLocalPosition(Vec3(600.f, 5.f, 0.f));
    tweens().MoveLocal(n, Vec3(0.f, 5.f, 0.f), 0.3f).SetDelay(1.f).SetId("Row");
    Frames(2);
    EXPECT_EQ(n->localPosition().x, 600.f);
    // Only 0.2 s of the 1 s delay have passed, so the tween has not moved the node yet. Completing
    // it must still apply the target.
    tweens().Kill("Row", true);
    EXPECT_EQ(n->localPosition(), Vec3(0.f, 5.f, 0.f));
}

TEST_F(TweenTest, YoyoWithEvenLoopsEndsOnTheStartValue) {
    // The invincibility blink: alpha 1 → 0 over 0.3 s, six loops back and forth.
    float colorA = 1.f;
    int updates = 0, completed = 0;
    std::vector<float> seen;
    // Six loops of 0.3 s take 1.8 s, or 18 frames. Odd loops fade to 0 and even ones return to 1,
    // so an even loop count ends where it began.
    tweens()
        .To([&] { return colorA; }, [&](float v) { colorA = v; }, 0.f, 0.3f)
        .SetEase(Ease::Linear)
        .SetLoops(6, LoopType::Yoyo)
        .SetId("carChangeColorId")
        .OnUpdate([&] {
            ++updates;
            seen.push_back(colorA);
        })
        .OnComplete([&] { ++completed; });
    Frames(3);  // 0.3 s: the end of the first loop
    EXPECT_NEAR(colorA, 0.f, 1e-4f);
    Frames(1);  // on the way back
    EXPECT_NEAR(colorA, 1.f / 3.f, 1e-4f);
    Frames(13);  // 1.7 s
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(tweens().IsTweening("carChangeColorId"));
    Frames(1);  // 1.8 s
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(colorA, 1.f);
    // One update per frame, with the completing frame counted too: 3 + 1 + 13 + 1 = 18.
    EXPECT_EQ(updates, 18);
    EXPECT_FALSE(tweens().IsTweening("carChangeColorId"));
    for (float v : seen) {
        EXPECT_GE(v, -1e-5f);
        EXPECT_LE(v, 1.f + 1e-5f);
    }
}

TEST_F(TweenTest, RestartLoopsBeginAgainFromTheStart) {
    // Starts outside the tween's range, so a setter that is never called cannot pass for a value
    // of 0.
    float v = -1.f;
    int completed = 0;
    tweens()
        .Value(0.f, 1.f, 0.4f, [&](float x) { v = x; })
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Restart)
        .OnComplete([&] { ++completed; });
    Frames(5);  // 0.5 s: 0.1 s into the second loop
    EXPECT_NEAR(v, 0.25f, 1e-4f);
    Frames(6);  // 1.1 s
    // 1.1 s less two loops of 0.4 s leaves 0.3 s, and 0.3 / 0.4 = 0.75.
    EXPECT_NEAR(v, 0.75f, 1e-4f);
    EXPECT_EQ(completed, 0);
    Frames(1);
    // The third loop ends at exactly 1.2 s. The value must stay at the end of that loop and not
    // wrap to 0 as it does between loops.
    EXPECT_EQ(v, 1.f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCompleteAtTheLoopEnd) {
    Node* hand = world.CreateNode("hand");
    int completed = 0;
    tweens()
        .MoveLocal(hand, Vec3(0.f, 10.f, 0.f), 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo)
        .SetId("HandQuence")
        .OnComplete([&] { ++completed; });
    Frames(100);
    EXPECT_TRUE(tweens().IsTweening("HandQuence"));
    Frames(7);  // 10.7 s: in loop 21 (odd, backwards)
    // 21 loops of 0.5 s end at 10.5 s. The remaining 0.2 s are 40% of a loop running from 10 back
    // to 0, which gives 6. The tolerance is wider because 107 rounded steps have been added up.
    EXPECT_NEAR(hand->localPosition().y, 6.f, 1e-3f);
    tweens().Kill("HandQuence", true);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(hand->localPosition().y, 0.f);  // a backwards loop ends on the start value
}

TEST_F(TweenTest, OutBackOvershootsTheTargetMidway) {
    Node* n = world.CreateNode("box");
    n->SetLocalPosition(Vec3(-1000.f, 0.f, 0.f));
    tweens().MoveLocal(n, Vec3(0.f), 0.3f).SetEase(Ease::OutBack);
    float maxX = -1000.f;
    // Fine steps of 0.01 s are needed to catch the overshoot; the thirty of them just cover the
    // 0.3 s duration.
    for (int i = 0; i < 30; ++i) {
        world.Step(0.01f);
        maxX = std::max(maxX, n->localPosition().x);
    }
    EXPECT_GT(maxX, 50.f);  // about 10% of the distance past the target
    EXPECT_EQ(n->localPosition().x, 0.f);
}

TEST_F(TweenTest, DelayWaitsAndReadsTheStartValueWhenItEnds) {
    Node* n = world.CreateNode("row");
    tweens().MoveLocal(n, Vec3(0.f), 0.4f).SetEase(Ease::Linear).SetDelay(0.3f);
    Frames(2);
    EXPECT_EQ(n->localPosition(), Vec3(0.f));
    // Had the start value been read when the tween was created, it would run from 0 to 0 and the
    // checks for 600 and 300 would fail.
    n->SetLocalPosition(Vec3(600.f, 0.f, 0.f));  // placed before the delay ends
    Frames(1);                                   // 0.3 s: the delay is over
    EXPECT_NEAR(n->localPosition().x, 600.f, 1e-3f);
    Frames(2);
    EXPECT_NEAR(n->localPosition().x, 300.f, 1e-2f);
    Frames(2);
    EXPECT_EQ(n->localPosition().x, 0.f);
}

TEST_F(TweenTest, PauseAllHoldsExistingTweensAndResumeAllLetsThemGoOn) {
    float a = 0.f, b = 0.f;
    Tween ta = tweens().Value(0.f, 1.f, 1.f, [&](float v) { a = v; }).SetEase(Ease::Linear);
    Frames(3);
    // Pauses the tweens that exist at this moment. They stay active but stop playing, and one
    // created later is not affected.
    tweens().PauseAll();
    EXPECT_FALSE(ta.IsPlaying());
    EXPECT_TRUE(ta.IsActive());
    // A box shown during the pause still animates.
    tweens().Value(0.f, 1.f, 0.5f, [&](float v) { b = v; }).SetEase(Ease::Linear).SetId("Show");
    Frames(5);
    // Held at the 0.3 reached before the pause, while b has used the same five frames to run its
    // whole 0.5 s.
    EXPECT_NEAR(a, 0.3f, 1e-4f);
    EXPECT_EQ(b, 1.f);
    tweens().ResumeAll();
    Frames(4);
    EXPECT_NEAR(a, 0.7f, 1e-4f);
    Frames(3);
    EXPECT_EQ(a, 1.f);
}

TEST_F(TweenTest, DestroyingTheNodeKillsItsTweensWithoutCallbacks) {
    Node* car = world.CreateNode("car");
    Node* wheel = world.CreateNode("wheel", car);
    float linked = 0.f;
    int calls = 0;
    tweens().Scale(car, 1.8f, 1.f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
    tweens().RotateLocal(wheel, Vec3(0.f, 180.f, 0.f), 0.5f).SetLoops(-1);
    // This tween animates a plain float, so nothing but the link ties its life to the wheel.
    tweens().Value(0.f, 1.f, 1.f, [&](float v) { linked = v; }).SetLink(wheel).SetId("linked");
    Node* bystander = world.CreateNode("bystander");
    tweens().MoveLocal(bystander, Vec3(1.f), 1.f);
    Frames(2);
    EXPECT_EQ(tweens().ActiveCount(), 4);
    int callsBefore = calls;
    // The wheel is a child of car and goes with it, so three of the four tweens end and the
    // bystander's remains.
    world.Destroy(car);
    Frames(1);  // destroyed at the end of this frame
    EXPECT_EQ(tweens().ActiveCount(), 1);
    EXPECT_FALSE(tweens().IsTweening("linked"));
    // Read after the frame that destroys the car, since linked may still have advanced in it.
    float linkedAfter = linked;
    Frames(20);
    // One more call than before: the last frame still updated the scale tween before the node went
    // away. No completion is added, although the 20 frames exceed its duration.
    EXPECT_EQ(calls, callsBefore + 1);
    EXPECT_EQ(linked, linkedAfter);
}

TEST_F(TweenTest, TweensOnInactiveNodesKeepRunning) {
    Node* n = world.CreateNode("pooled");
    tweens().MoveLocal(n, Vec3(2.f, 0.f, 0.f), 0.2f).SetEase(Ease::Linear);
    // Deactivating a node stops the routines on its components but not the tweens that move it, so
    // the move must still finish.
    n->SetActive(false);
    Frames(2);
    EXPECT_EQ(n->localPosition().x, 2.f);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensDuringUpdate) {
    float a = 0.f, b = 0.f, c = 0.f;
    int aCompleted = 0, chainCompleted = 0;
    // a kills b on its second update, and itself on its third.
    int aUpdates = 0;
    tweens()
        .Value(0.f, 1.f, 1.f, [&](float v) { a = v; })
        .SetEase(Ease::Linear)
        .SetId("a")
        .OnUpdate([&] {
            ++aUpdates;
            // Runs while the manager is going through its tweens, so removal must not upset that
            // pass. Without an argument Kill does not complete, which is why b stays at 0.1 and
            // does not jump to 1.
            if (aUpdates == 2) tweens().Kill("b");
            if (aUpdates == 3) tweens().Kill("a", false);
        })
        .OnComplete([&] { ++aCompleted; });
    tweens().Value(0.f, 1.f, 1.f, [&](float v) { b = v; }).SetEase(Ease::Linear).SetId("b");
    // c restarts itself under the same id when it completes, like a counter that is changed again.
    std::function<void()> startChain = [&] {
        tweens()
            .Value(0.f, 1.f, 0.2f, [&](float v) { c = v; })
            .SetEase(Ease::Linear)
            .SetId("CoinCountChange")
            .OnComplete([&] {
                ++chainCompleted;
                if (chainCompleted < 2) {
                    // The finished tween has to give up its id before OnComplete runs; otherwise
                    // the new tween would be mistaken for the old one.
                    EXPECT_FALSE(tweens().IsTweening("CoinCountChange"));
                    startChain();
                    EXPECT_TRUE(tweens().IsTweening("CoinCountChange"));
                }
            });
    };
    startChain();
    Frames(2);
    EXPECT_NEAR(b, 0.1f, 1e-4f);  // a killed b in the second frame before b had its turn
    EXPECT_EQ(chainCompleted, 1);
    Frames(8);
    EXPECT_NEAR(a, 0.3f, 1e-4f);
    EXPECT_EQ(aCompleted, 0);
    EXPECT_NEAR(b, 0.1f, 1e-4f);
    EXPECT_EQ(chainCompleted, 2);
    EXPECT_EQ(c, 1.f);
    EXPECT_EQ(tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, KillAllFromACallbackStopsEveryTween) {
    float a = 0.f, b = 0.f;
    // Created first, so it is updated before the tween that kills both.
    tweens().Value(0.f, 1.f, 1.f, [&](float v) { b = v; }).SetEase(Ease::Linear);
    tweens().Value(0.f, 1.f, 1.f, [&](float v) { a = v; }).SetEase(Ease::Linear).OnUpdate([&] {
        // Between the 0.1 of the first frame and the 0.2 of the second, so rounding cannot shift
        // the frame in which this fires.
        if (a > 0.15f) tweens().KillAll(false);
    });
    Frames(5);
    EXPECT_NEAR(a, 0.2f, 1e-4f);
    EXPECT_NEAR(b, 0.2f, 1e-4f);  // b advanced before a ran its callback this frame
    EXPECT_EQ(tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, HandleOfAFinishedTweenIsInertAndEmptyHandleIsSafe) {
    float v = 0.f;
    Tween t = tweens().Value(0.f, 1.f, 0.1f, [&](float x) { v = x; });
    Frames(1);
    EXPECT_FALSE(t.IsActive());
    // The tween is over, so the chained setters do nothing and still return a handle. SetId must
    // not bring the tween back under the new id, and Duration reads 0.
    t.SetEase(Ease::OutBack).SetDelay(1.f).SetLoops(3).SetId("late").Kill(true);
    EXPECT_FALSE(tweens().IsTweening("late"));
    EXPECT_EQ(t.Duration(), 0.f);
    Tween empty;
    // A default-constructed handle refers to no tween and takes the same calls without effect.
    empty.SetId("x").OnComplete([] {}).Kill();
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, UnscaledTweensRunOnRealTime) {
    float game = 0.f, real = 0.f;
    tweens().Value(0.f, 1.f, 1.f, [&](float v) { game = v; }).SetEase(Ease::Linear);
    tweens().Value(0.f, 1.f, 1.f, [&](float v) { real = v; }).SetEase(Ease::Linear).SetUnscaledTime();
    // The second argument is the real time of the frame. Game time advances by 0, so the first
    // tween stays at its start while five real steps of 0.1 s bring the other to 0.5.
    for (int i = 0; i < 5; ++i) world.Step(0.f, 0.1f);  // game time stands still
    EXPECT_EQ(game, 0.f);
    EXPECT_NEAR(real, 0.5f, 1e-4f);
}

TEST_F(TweenTest, RotateTakesTheShorterWayAndSpeedBasedUsesDegreesPerSecond) {
    Node* wheel = world.CreateNode("wheel");
    wheel->SetLocalEulerAngles(Vec3(0.f, 0.f, 350.f));
    // The third argument is read as a speed here. From 350 to 30 the short way is +40 degrees, not
    // -320, so the duration becomes 40 / 20 = 2 s.
    Tween t = tweens().RotateLocal(wheel, Vec3(0.f, 0.f, 30.f), 20.f).SetSpeedBased().SetEase(Ease::Linear);
    Frames(1);
    EXPECT_NEAR(t.Duration(), 2.f, 1e-4f);  // 40 degrees at 20 per second
    Frames(9);                              // 1 s: half-way, through 0 rather than back past 180
    EXPECT_NEAR(wheel->localEulerAngles().z, 10.f, 1e-2f);
    Frames(10);
    EXPECT_NEAR(wheel->localEulerAngles().z, 30.f, 1e-2f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ThrowingCallbackEndsItsTweenAndIsLogged) {
    LogCapture log;
    float other = 0.f;
    // Created before the healthy tween, so an exception that escaped the update would keep the
    // other from reaching 0.2.
    tweens().Value(0.f, 1.f, 1.f, [](float) {}).SetId("Broken").OnUpdate([] {
        throw std::runtime_error("boom");
    });
    tweens().Value(0.f, 1.f, 1.f, [&](float v) { other = v; }).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_TRUE(log.Contains("Broken"));
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_FALSE(tweens().IsTweening("Broken"));
    EXPECT_NEAR(other, 0.2f, 1e-4f);
}

TEST_F(TweenTest, FacadeUsesTheCurrentWorld) {
    Node* n = world.CreateNode("star");
    n->SetLocalScale(Vec3(1.8f));
    // Goes through static functions that are given no manager, so they must find the fixture's
    // world. That the tween runs when this world is stepped proves it.
    Tweens::Scale(n, 1.f, 0.3f).SetEase(Ease::InOutBack).SetId("StarEffectTween");
    EXPECT_TRUE(Tweens::IsTweening("StarEffectTween"));
    Frames(3);
    EXPECT_EQ(n->localScale(), Vec3(1.f));
    EXPECT_FALSE(Tweens::IsTweening("StarEffectTween"));
}

TEST_F(TweenTest, ColourTweenAndBadArgumentsAreRefusedWithALogLine) {
    Vec4 colour(0.f);
    tweens().To([&] { return colour; }, [&](const Vec4& c) { colour = c; }, Vec4(0.f, 0.f, 0.f, 0.6f), 0.3f);
    Frames(3);
    EXPECT_NEAR(colour.a, 0.6f, 1e-5f);

    // Starts capturing here so that the two refused calls alone are counted, one line each.
    LogCapture log;
    // A refused call still returns a handle, an inactive one, so chained setters remain possible.
    EXPECT_FALSE(tweens().Move(nullptr, Vec3(1.f), 1.f).IsActive());
    EXPECT_FALSE(tweens().Value(0.f, 1.f, 1.f, nullptr).IsActive());
    EXPECT_EQ(log.Lines().size(), 2u);
    float v = 0.f;
    tweens().Value(0.f, 1.f, -2.f, [&](float x) { v = x; });  // a broken duration jumps to the end
    Frames(1);
    EXPECT_EQ(v, 1.f);
}
