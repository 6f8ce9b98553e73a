/*
 * Drives an animator through fixed steps of a world and checks which state it is in, what it
 * reports and how it poses its node. A trigger only sets a flag, and the next step looks for a
 * transition that uses it, so each test sets triggers first and then runs frames. Listeners and
 * state behaviours write the state hashes to a journal, which shows the order of exits and
 * entries. Every fixture test starts with a new world, and the default state is entered in its
 * first step.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Seconds per step, so ten frames advance a state by one second at normal speed.
constexpr float kFrame = 0.1f;

// Records entry and exit of the state it sits on, like the model's state callbacks.
class RecordingBehaviour : public AnimatorStateBehaviour {
  public:
    // The journal is borrowed, so it must live as long as the animator can still call back.
    explicit RecordingBehaviour(std::vector<std::string>* journal) : journal_(journal) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& s) override {
        journal_->push_back("enter " + std::to_string(s.shortNameHash));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& s) override {
        journal_->push_back("exit " + std::to_string(s.shortNameHash));
    }

  private:
    std::vector<std::string>* journal_;
};

// The hash as text, in the form used by the journal entries.
std::string H(const char* name) {
    return std::to_string(Animator::StringToHash(name));
}

// A driver model: sits by default, leans on a trigger, comes back on another, and has an intro
// ("chuchang") that runs once into "Run".
class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() {
        model = world.CreateNode("driver");
        anim = model->AddComponent<Animator>();
        // The pose writes its time into y, so a test can read from the node how far the loop has
        // run.
        anim->AddState(
            "Sitting", 1.f, [](Node& m, float t) { m.SetLocalPosition(Vec3(0.f, t, 0.f)); }, true);
        // Lasts half a second and does not loop; z reaches 20 degrees at its end.
        anim->AddState("LeftMove", 0.5f,
                       [](Node& m, float t) { m.SetLocalEulerAngles(Vec3(0.f, 0.f, 20.f * t)); });
        anim->AddState("chuchang", 1.f);
        anim->AddState("Run", 0.8f, {}, true);
        anim->AddTransition("Sitting", "LeftMove", "LeftMoveTrigger");
        anim->AddTransition("LeftMove", "Sitting", "LeftMoveBackTrigger");
        // Can fire from whichever state is current, chuchang included.
        anim->AddAnyStateTransition("chuchang", "ShowTrigger1");
        anim->AddExitTransition("chuchang", "Run");
        // Registered before the first step, so the entry into Sitting is recorded too.
        anim->AddEnterListener([this](int h) { journal.push_back("enter " + std::to_string(h)); });
        anim->AddExitListener([this](int h) { journal.push_back("exit " + std::to_string(h)); });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }

    // Members are destroyed in reverse order, so this must stay above the world, whose listeners
    // write to it.
    std::vector<std::string> journal;  // outlives the world
    World world;
    Node* model = nullptr;
    Animator* anim = nullptr;
};

}  // namespace

TEST(AnimatorHash, StableAndDistinctForTheModelStateNames) {
    // Fixed numbers catch a change of the hash function, which would break code that stores or
    // compares hashes.
    EXPECT_EQ(Animator::StringToHash("Run"), -1923619222);
    EXPECT_EQ(Animator::StringToHash("chuchang"), -1928470050);
    std::set<int> hashes;
    for (const char* n : {"Run", "Attack1", "Attack2", "Attack3", "jiasuback", "chuchang"})
        hashes.insert(Animator::StringToHash(n));
    // Callbacks receive only the hash, so two names with the same hash could not be told apart.
    EXPECT_EQ(hashes.size(), 6u);
}

TEST_F(AnimatorTest, TriggerMovesStateAndCallsExitThenEnterWithHashes) {
    std::vector<std::string> behaviourJournal;
    anim->AddBehaviour<RecordingBehaviour>("LeftMove", &behaviourJournal);
    // Enters the default state, so that the trigger below starts from Sitting.
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter " + H("Sitting")}));
    anim->SetTrigger("LeftMoveTrigger");
    Frames(1);
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("LeftMove"));
    EXPECT_EQ(anim->CurrentStateName(), "LeftMove");
    EXPECT_FALSE(anim->IsTriggerSet("LeftMoveTrigger"));  // consumed by the transition
    EXPECT_EQ(journal, (std::vector<std::string>{"enter " + H("Sitting"), "exit " + H("Sitting"),
                                                 "enter " + H("LeftMove")}));
    anim->SetTrigger("LeftMoveBackTrigger");
    Frames(1);
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Sitting"));
    // The behaviour hears about LeftMove alone, while the listeners hear about every state.
    EXPECT_EQ(behaviourJournal,
              (std::vector<std::string>{"enter " + H("LeftMove"), "exit " + H("LeftMove")}));
    EXPECT_EQ(anim->GetBehaviours<RecordingBehaviour>().size(), 1u);
}

TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTrigger) {
    Frames(1);
    anim->SetTrigger("LeftMoveTrigger");
    // Cancelled before a step could use it, so no transition follows.
    anim->ResetTrigger("LeftMoveTrigger");
    Frames(3);
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Sitting"));
}

TEST_F(AnimatorTest, TriggerWithoutATransitionFromHereStaysSetUntilOneUsesIt) {
    Frames(1);
    anim->SetTrigger("LeftMoveBackTrigger");  // nothing leaves Sitting on it
    Frames(3);
    EXPECT_TRUE(anim->IsTriggerSet("LeftMoveBackTrigger"));
    anim->SetTrigger("LeftMoveTrigger");
    // One transition is taken per step: this one uses LeftMoveTrigger, and the older trigger waits
    // for the next step.
    Frames(1);
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("LeftMove"));
    Frames(1);  // the stale trigger now takes the driver straight back
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Sitting"));
    EXPECT_FALSE(anim->IsTriggerSet("LeftMoveBackTrigger"));
}

TEST_F(AnimatorTest, SpeedScalesNormalizedTime) {
    struct Case {
        float speed;
        float expected;  // normalized time of "Sitting" (1 s long) after 0.4 s
    };
    for (const Case c : {Case{1.f, 0.4f}, Case{0.5f, 0.2f}, Case{2.f, 0.8f}, Case{0.f, 0.f}}) {
        SCOPED_TRACE(c.speed);
        // Restarts the state, so each case measures from 0. At speed 0.5, four frames give 4 x 0.1
        // x 0.5 = 0.2.
        anim->Play("Sitting");
        anim->SetSpeed(c.speed);
        Frames(4);
        EXPECT_NEAR(anim->GetCurrentStateInfo().normalizedTime, c.expected, 1e-4f);
    }
}

TEST_F(AnimatorTest, ExitTransitionFiresAtTheEndOfTheState) {
    Frames(1);
    anim->SetTrigger("ShowTrigger1");
    Frames(1);
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("chuchang"));
    journal.clear();
    // The step that entered chuchang left its time at 0, so nine more frames reach 0.9 and the
    // tenth completes the second.
    Frames(9);  // 0.9 s into the 1 s intro
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("chuchang"));
    Frames(1);
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Run"));
    EXPECT_EQ(journal, (std::vector<std::string>{"exit " + H("chuchang"), "enter " + H("Run")}));
    EXPECT_FLOAT_EQ(anim->GetCurrentStateInfo().normalizedTime, 0.f);
    // Two seconds in a state of 0.8 s give a normalized time of 2.5.
    Frames(20);  // a looping state without exit transitions stays, its time growing past 1
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Run"));
    EXPECT_NEAR(anim->GetCurrentStateInfo().normalizedTime, 2.5f, 1e-3f);
}

TEST_F(AnimatorTest, AnyStateTransitionRestartsEvenTheStateItLeadsTo) {
    // Already in the state that the trigger leads to, so the transition has to leave and enter it
    // again, with both notifications.
    anim->Play("chuchang");
    Frames(5);
    journal.clear();
    anim->SetTrigger("ShowTrigger1");
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"exit " + H("chuchang"), "enter " + H("chuchang")}));
    EXPECT_FLOAT_EQ(anim->GetCurrentStateInfo().normalizedTime, 0.f);
}

TEST_F(AnimatorTest, PoseIsAppliedEveryUpdateAndWrapsForLoopingStates) {
    Frames(3);
    EXPECT_NEAR(model->localPosition().y, 0.3f, 1e-4f);
    Frames(10);  // 1.3 s in a 1 s looping state
    // The pose receives the wrapped time, 0.3, although the normalized time itself keeps growing.
    EXPECT_NEAR(model->localPosition().y, 0.3f, 1e-3f);
    anim->SetTrigger("LeftMoveTrigger");
    Frames(1);
    // The step that enters a state applies its pose at time 0.
    EXPECT_NEAR(model->localEulerAngles().z, 0.f, 1e-3f);
    // One second is twice the length of LeftMove, so its pose time is held at 1.
    Frames(10);  // non-looping: holds the last pose
    EXPECT_NEAR(model->localEulerAngles().z, 20.f, 1e-3f);
}

TEST_F(AnimatorTest, ReactivatingTheModelStartsOverInTheDefaultState) {
    anim->Play("Run");
    Frames(2);
    model->SetActive(false);
    Frames(2);
    model->SetActive(true);
    // The state is already reset before any step has run, but its entry is reported in the next
    // one.
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Sitting"));
    journal.clear();
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter " + H("Sitting")}));
}

TEST_F(AnimatorTest, CallbackThatChangesStateWinsAndStopsTheStaleNotifications) {
    Frames(1);
    // Changes state from inside the entry callback, while listeners added later have yet to hear
    // about LeftMove.
    anim->AddEnterListener([this](int h) {
        if (h == Animator::StringToHash("LeftMove")) anim->Play("Run");
    });
    std::vector<std::string> late;
    // Comes after the listener that plays Run, so it would be told about LeftMove if the old round
    // of calls went on.
    anim->AddEnterListener([&](int h) { late.push_back(std::to_string(h)); });
    anim->SetTrigger("LeftMoveTrigger");
    Frames(1);
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Run"));
    EXPECT_EQ(late, (std::vector<std::string>{H("Run")}));  // never told about the left LeftMove
}

TEST_F(AnimatorTest, UnknownNamesAndThrowingCallbacksAreLoggedNotFatal) {
    LogCapture log;
    // A transition to an unknown state is refused, not kept until such a state is added.
    EXPECT_FALSE(anim->AddTransition("Sitting", "Flying", "FlyTrigger"));
    EXPECT_EQ(anim->AddBehaviour<RecordingBehaviour>("Flying", &journal), nullptr);
    // A second state with the same name is refused, so the Run of the fixture stays in place.
    EXPECT_FALSE(anim->AddState("Run", 1.f));
    anim->Play("Flying");
    // One line each from the transition, the behaviour and Play.
    EXPECT_EQ(log.Count("Flying"), 3);
    EXPECT_EQ(log.Count("Run"), 1);

    anim->AddState("Broken", 1.f, [](Node&, float) { throw std::runtime_error("bad pose"); });
    anim->Play("Broken");
    Frames(3);
    EXPECT_EQ(log.Count("bad pose"), 1);  // the pose is dropped after the first throw
    // The exception does not leave the step, and the state carries on without a pose.
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Broken"));
}
