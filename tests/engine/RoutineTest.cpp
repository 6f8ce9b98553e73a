/*
 * Checks how routines and delayed calls on a component start, wait, get replaced and stop, by
 * stepping a World by hand at 30 frames per second. The test component's coroutines leave marks in
 * its log or in a counter owned by the test, which compares them after a known number of frames.
 * StartRoutine runs a coroutine up to its first wait before it returns; whatever follows that wait
 * needs further calls of Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 30.f;

class Timers : public Component {
  public:
    std::vector<std::string> log;
    bool gate = false;

    // The tag is taken by value because the coroutine outlives the call; a reference to the
    // caller's temporary would dangle after the wait.
    Routine Countdown(std::string tag, float seconds) {
        log.push_back(tag + ":start");
        co_await WaitSeconds{seconds};
        log.push_back(tag + ":end");
    }
    // Counts once at the start and once per frame until it is stopped from outside. The pointer
    // lives on in the coroutine, so the counter must outlast the frames that are stepped.
    Routine Ticker(int* ticks) {
        while (true) {
            ++*ticks;
            co_await NextFrame{};
        }
    }
    Routine Gated() {
        // The lambda reads gate through this, so a change made between two frames is seen at the
        // next check.
        co_await WaitUntil{[this] { return gate; }};
        log.push_back("gate");
    }
    Routine Child() {
        log.push_back("child:start");
        co_await WaitSeconds{0.1f};
        log.push_back("child:end");
    }
    Routine Parent() {
        log.push_back("parent:start");
        co_await Child();
        log.push_back("parent:end");
    }
    Routine AtEndOfFrame() {
        co_await EndOfFrame{};
        log.push_back("eof:" + std::to_string(Time::frameCount));
    }
    Routine RestartsItself(int* runs) {
        ++*runs;
        co_await NextFrame{};
        // Replaces the very routine that is executing, since that one was started under the same
        // name. The old coroutine must survive until it reaches its next wait.
        if (*runs < 3) StartRoutine("self", RestartsItself(runs));
        // The long wait keeps the third and last run alive, so one routine is still counted after
        // six frames.
        co_await WaitSeconds{100.f};
    }
};

void RunFrames(World& w, int frames) {
    for (int i = 0; i < frames; ++i) w.Step(kFrame);
}

}  // namespace

TEST(Routines, RestartByNameReplacesInsteadOfStacking) {
    World world;
    auto* t = world.CreateNode("car")->AddComponent<Timers>();
    t->StartRoutine("IEReset", t->Countdown("a", 1.f));
    RunFrames(world, 15);  // 0.5 s
    t->StartRoutine("IEReset", t->Countdown("b", 1.f));
    EXPECT_EQ(t->RunningRoutineCount(), 1);
    RunFrames(world, 20);  // 1.17 s: "a" would have ended, but it was replaced
    EXPECT_EQ(t->log, (std::vector<std::string>{"a:start", "b:start"}));
    RunFrames(world, 20);
    EXPECT_EQ(t->log.back(), "b:end");
    EXPECT_FALSE(t->IsRoutineRunning("IEReset"));
}

TEST(Routines, WaitSecondsCountsGameTime) {
    World world;
    auto* t = world.CreateNode("car")->AddComponent<Timers>();
    world.Step(kFrame);
    float started = Time::time;
    t->StartRoutine("timer", t->Countdown("x", 0.5f));
    float ended = -1.f;
    // Stops after 60 frames, or 2 s, so a wait that never ends fails the assertion below instead
    // of hanging.
    for (int i = 0; i < 60 && ended < 0.f; ++i) {
        world.Step(kFrame);
        if (t->log.back() == "x:end") ended = Time::time;
    }
    ASSERT_GT(ended, 0.f);
    EXPECT_GE(ended - started, 0.5f - 1e-4f);
    // A wait ends on a frame boundary, so up to one frame may be added to the half second.
    EXPECT_LT(ended - started, 0.5f + kFrame + 1e-4f);
}

TEST(Routines, NextFrameAndUntilAndChildRoutines) {
    World world;
    auto* t = world.CreateNode("n")->AddComponent<Timers>();
    int ticks = 0;
    t->StartRoutine("tick", t->Ticker(&ticks));
    EXPECT_EQ(ticks, 1);  // runs to its first wait at once
    RunFrames(world, 3);
    EXPECT_EQ(ticks, 4);

    t->StartRoutine("gate", t->Gated());
    RunFrames(world, 3);
    EXPECT_TRUE(t->log.empty());
    t->gate = true;
    world.Step(kFrame);
    EXPECT_EQ(t->log, (std::vector<std::string>{"gate"}));

    t->log.clear();
    t->StartRoutine("parent", t->Parent());
    EXPECT_EQ(t->log, (std::vector<std::string>{"parent:start", "child:start"}));
    RunFrames(world, 5);
    EXPECT_EQ(t->log, (std::vector<std::string>{"parent:start", "child:start", "child:end", "parent:end"}));
}

TEST(Routines, EndOfFrameResumesInTheSameFrame) {
    World world;
    auto* t = world.CreateNode("n")->AddComponent<Timers>();
    world.Step(kFrame);
    int frame = Time::frameCount;
    t->StartRoutine(t->AtEndOfFrame());
    world.Step(kFrame);
    EXPECT_EQ(t->log, (std::vector<std::string>{"eof:" + std::to_string(frame + 1)}));
}

TEST(Routines, StopWithDisableAndDeactivateAndRefuseWhenInactive) {
    World world;
    Node* n = world.CreateNode("n");
    auto* t = n->AddComponent<Timers>();
    int ticks = 0;
    t->StartRoutine("tick", t->Ticker(&ticks));
    t->SetEnabled(false);
    EXPECT_EQ(t->RunningRoutineCount(), 0);
    t->SetEnabled(true);
    t->StartRoutine("tick", t->Ticker(&ticks));
    n->SetActive(false);
    EXPECT_EQ(t->RunningRoutineCount(), 0);
    RunFrames(world, 3);
    EXPECT_EQ(ticks, 2);
    // Refused on an inactive node, and ticks stays at 2: creating the coroutine does not run its
    // body, only an accepted start does.
    EXPECT_FALSE(t->StartRoutine("tick", t->Ticker(&ticks)));
    EXPECT_EQ(ticks, 2);
}

TEST(Routines, ARoutineMayRestartItselfByName) {
    World world;
    auto* t = world.CreateNode("n")->AddComponent<Timers>();
    int runs = 0;
    t->StartRoutine("self", t->RestartsItself(&runs));
    RunFrames(world, 6);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(t->RunningRoutineCount(), 1);
}

TEST(Invoke, FiresAfterDelayAndCancels) {
    World world;
    auto* t = world.CreateNode("n")->AddComponent<Timers>();
    int fired = 0;
    t->Invoke("Hide", 0.2f, [&] { ++fired; });
    // Adding 100 makes a missed cancel stand out from Hide firing twice.
    t->Invoke("Never", 0.2f, [&] { fired += 100; });
    EXPECT_TRUE(t->IsInvoking("Hide"));
    t->CancelInvoke("Never");
    RunFrames(world, 5);  // 0.167 s
    EXPECT_EQ(fired, 0);
    RunFrames(world, 2);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(t->IsInvoking("Hide"));
}
