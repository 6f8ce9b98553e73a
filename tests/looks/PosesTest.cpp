// The driver's and the robot form's procedural poses, driven through the managers' calls as the
// race makes them: each call reaches its state, moves the parts it should, and the model comes
// back to rest afterwards; every state tells its manager's callback about entries and exits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "LookScene.h"
#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/World.h"
#include "game/data/Names.h"
#include "game/models/RaceModels.h"
#include "game/models/looks/CarPoses.h"
#include "game/models/looks/RobotLook.h"
#include "game/models/looks/RobotPoses.h"
#include "game/props/PropControl.h"
#include "game/race/AnimatorManager.h"
#include "game/race/AnimatorStateCallBack.h"
#include "game/race/MechaAnimStateCallBack.h"
#include "game/race/MechaAnimatorManager.h"

namespace {

using engine::Vec3;

// One frame at 60 Hz. Waits given in seconds are cut into whole frames of this length, so 0.5 s is
// about 30 steps.
constexpr float kStep = 1.f / 60.f;

// A part's local transform as it stood when the model was built.
struct Rest {
    // Borrowed, not owned: the node is read again on each measurement, so a Rest is of use only
    // while its world is alive.
    engine::Node* node;
    Vec3 position;
    engine::Quat rotation;
    Vec3 scale;
};

// How far a part stands from its rest: units moved (scale change counted as units) and degrees.
struct Away {
    float units = 0.f;
    float degrees = 0.f;
    // Either measure alone is enough. EXPECT_FALSE on it therefore demands that both the units and
    // the degrees stay within their limits.
    bool Over(float u, float d) const { return units > u || degrees > d; }
};

// Adds the distance moved and the length of the scale change. A part shifted by 0.03 and stretched
// from 1 to 1.04 on one axis counts as 0.07 units.
Away AwayFrom(const Rest& r) {
    Away a;
    a.units = glm::length(r.node->localPosition() - r.position) + glm::length(r.node->localScale() - r.scale);
    // A quaternion and its negation are the same rotation, hence the absolute value. The clamp
    // keeps rounding just above 1 from turning acos into NaN.
    const float dot = glm::clamp(std::abs(glm::dot(r.node->localRotation(), r.rotation)), 0.f, 1.f);
    // The dot product gives the cosine of half the angle: 0.9962 is about 5 degrees from acos, so
    // the part has turned about 10.
    a.degrees = glm::degrees(2.f * std::acos(dot));
    return a;
}

// Takes the larger of each measure on its own, so the result may join the units of one part or
// frame with the degrees of another.
Away Max(const Away& a, const Away& b) {
    return {glm::max(a.units, b.units), glm::max(a.degrees, b.degrees)};
}

// The worst deviation over all the parts; an empty list gives zero.
Away AwayAll(const std::vector<Rest>& parts) {
    Away a;
    for (const Rest& r : parts) a = Max(a, AwayFrom(r));
    return a;
}

// Must be called before the manager's Init and the first step, so that what it records is the pose
// as built and not one the animator has already changed.
Rest RestOf(engine::Node* n) {
    EXPECT_NE(n, nullptr);
    return {n, n->localPosition(), n->localRotation(), n->localScale()};
}

// Frames to watch a state for: most of its length, and a short while at least.
int Frames(const engine::Animator& a) {
    // A state of 1.2 s gives 50 frames. One of 0.5 s would give 21 and is raised to 24. The length
    // is that of whichever state is current at the time of the call.
    return glm::max(24, static_cast<int>(0.7f * a.GetCurrentStateInfo().length / kStep));
}

// Steps the world `seconds` on in frames of kStep.
void StepFor(engine::World& world, float seconds) {
    // Rounds up to whole frames; zero or negative seconds step nothing.
    for (float t = 0.f; t < seconds; t += kStep) world.Step(kStep);
}

// Steps until the animator is in `state`; false after `seconds`.
bool StepUntil(engine::World& world, const engine::Animator& a, std::string_view state, float seconds) {
    // The state is tested before each step, so an animator already there costs no frame and is
    // caught before it can move on.
    for (float t = 0.f; t < seconds; t += kStep) {
        if (a.CurrentStateName() == state) return true;
        world.Step(kStep);
    }
    // Covers the state being reached by the very last step.
    return a.CurrentStateName() == state;
}

// One row of the driver table. Member function pointers let a single loop make a different manager
// call for each row.
struct DriverCase {
    const char* what;
    void (game::AnimatorManager::*call)();
    const char* state;
    // Whether the car body must move along with the driver; when false, the body is required to
    // stay nearly still.
    bool movesBody;
    // The call that ends a held pose; null when the pose ends by itself.
    void (game::AnimatorManager::*release)();
};

// For each row: record the rest pose, make the call, take the largest movement while the state
// plays, release it if it is held, then wait for Run and compare with the rest pose again.
TEST(PosesTest, EachDriverCallMovesItsPartsAndTheDriverComesBackToRest) {
    using M = game::AnimatorManager;
    // Rows with a null release must return to Run unaided within 3 seconds. The cheer and the
    // slump have no back call in their rows; they are ended by Setting, the call the first row
    // tests.
    const DriverCase cases[] = {
        {"seated", &M::Setting, "Sitting", true, nullptr},
        {"first show", &M::Show1, "chuchang", false, nullptr},
        {"second show", &M::Show2, "Show2", true, nullptr},
        {"left lean", &M::LeftMove, "LeftMove", true, &M::LeftMoveBack},
        {"right lean", &M::RightMove, "RightMove", true, &M::RightMoveBack},
        {"speed-up crouch", &M::SpeedUp, "jiasu", true, &M::SpeedUpBack},
        {"petty action", &M::PettyAction, "PettyAction", false, nullptr},
        {"crash", &M::Crash, "Crash", true, nullptr},
        {"cheer", &M::Win, "Win", true, &M::Setting},
        {"slump", &M::Fail, "Fail", true, &M::Setting},
        {"strike", &M::Attack, "Attack1", false, nullptr},
    };
    // Build looks models up by name, so registration has to come first. Each test does it for
    // itself and can therefore be run alone.
    game::RaceModels::Register();
    for (const DriverCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each row keeps the pose and state of one case out of the next.
        engine::World world;
        const std::string model(game::names::kTovikKart);
        engine::Node* car = engine::PrefabRegistry::Instance().Build(model, world);
        ASSERT_NE(car, nullptr);
        // The lookup relies on the layout of the prefab: a child with the model's own name whose
        // first child is the driver, and beside it the body, named with \"che\" added.
        const Rest driver = RestOf(car->Find(model)->GetChild(0));
        const Rest body = RestOf(car->Find(model + "che"));
        auto* manager = car->GetComponent<game::AnimatorManager>();
        manager->Init();
        ASSERT_NE(manager->anim, nullptr);
        world.Step(kStep);
        EXPECT_EQ(manager->anim->CurrentStateName(), "Run");

        (manager->*c.call)();
        world.Step(kStep);
        ASSERT_EQ(manager->anim->CurrentStateName(), c.state);
        Away driverMost, bodyMost;
        // The limit is worked out anew on each pass. If the state hands over to another during the
        // watch, the length of the new one counts from then on.
        for (int i = 0; i < Frames(*manager->anim); ++i) {
            world.Step(kStep);
            driverMost = Max(driverMost, AwayFrom(driver));
            bodyMost = Max(bodyMost, AwayFrom(body));
        }
        EXPECT_TRUE(driverMost.Over(0.05f, 5.f))
            << driverMost.units << " units, " << driverMost.degrees << " deg";
        if (c.movesBody) {
            EXPECT_TRUE(bodyMost.Over(0.02f, 1.5f))
                << bodyMost.units << " units, " << bodyMost.degrees << " deg";
        } else {
            // The limit of 1 degree here is below the 1.5 that counts as movement above, so a body
            // turning by an amount in between fails either way.
            EXPECT_FALSE(bodyMost.Over(0.02f, 1.f));
        }
        if (c.release) {
            // A held pose holds until it is released.
            StepFor(world, 1.f);
            EXPECT_TRUE(AwayFrom(driver).Over(0.05f, 5.f));
            (manager->*c.release)();
        }
        // StepUntil returns as soon as Run is named, so one more frame is run before the parts are
        // measured.
        ASSERT_TRUE(StepUntil(world, *manager->anim, "Run", 3.f)) << manager->anim->CurrentStateName();
        world.Step(kStep);
        // Back in the seat: only the engine's rumble moves the driver now.
        EXPECT_FALSE(Max(AwayFrom(driver), AwayFrom(body)).Over(0.03f, 1.5f));
    }
}

struct RobotCase {
    const char* what;
    void (game::MechaAnimatorManager::*call)();
    const char* state;
    // Limbs that must move (by RobotLook::kPartNames index).
    std::vector<int> moves;
    // Ends a held pose; null when the state runs out by itself.
    void (game::MechaAnimatorManager::*release)();
    // The state the robot settles in; timed poses are checked the moment they hand over to it.
    const char* after;
};

// Like the driver test, but with a list of limbs for each row, and the return to rest is measured
// on entry to the next state where the pose is timed.
TEST(PosesTest, EachRobotCallMovesItsLimbsAndTheRobotComesBackToRest) {
    using M = game::MechaAnimatorManager;
    const RobotCase cases[] = {
        {"unfold", &M::Open, "Open", {0, 1, 2, 3, 4, 5}, nullptr, "Run"},
        {"show", &M::Show, "Show", {2, 3}, nullptr, "Idle"},
        {"left lean", &M::LeftMove, "LeftMove", {0, 1}, &M::LeftMoveBack, "Run"},
        {"right lean", &M::RightMove, "RightMove", {0, 1}, &M::RightMoveBack, "Run"},
        {"strike", &M::Attack, "Attack", {0, 2, 3}, nullptr, "Run"},
        {"hit", &M::BeAttack, "BeAttack", {0, 1, 2, 3}, nullptr, "Run"},
        {"slump", &M::Fail, "Fail", {0, 1}, &M::Idle, "Idle"},
    };
    game::RaceModels::Register();
    for (const RobotCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine::World world;
        engine::Node* robot = engine::PrefabRegistry::Instance().Build(game::names::kPelorMecha, world);
        ASSERT_NE(robot, nullptr);
        std::vector<Rest> limbs;
        // Filled in the order of kPartNames, so one index means the same limb in limbs, in most
        // and in a row's moves.
        for (std::string_view part : game::looks::RobotLook::kPartNames)
            limbs.push_back(RestOf(robot->FindDeep(part)));
        auto* manager = robot->GetComponent<game::MechaAnimatorManager>();
        manager->Init();
        ASSERT_NE(manager->mechaAnim, nullptr);
        engine::Animator& anim = *manager->mechaAnim;
        // As in the race: the robot appears, unfolds and runs; the unfold itself is watched.
        world.Step(kStep);
        EXPECT_EQ(anim.CurrentStateName(), "Idle");
        // All rows but the unfold start from Run, so the robot is opened first. The unfold itself
        // starts from Idle.
        if (std::string_view(c.state) != "Open") {
            manager->Open();
            ASSERT_TRUE(StepUntil(world, anim, "Run", 2.f));
        }
        // Starts out enormous so that the check below fails if the listener never fires; a start
        // of zero would pass unnoticed.
        Away atHandOver{1e9f, 1e9f};
        // Added after the preparatory unfold, so that entry into Run is not recorded. It holds
        // atHandOver and limbs by reference, so both must outlive the last step.
        anim.AddEnterListener([&](int hash) {
            if (hash == engine::Animator::StringToHash(c.after)) atHandOver = AwayAll(limbs);
        });

        (manager->*c.call)();
        world.Step(kStep);
        ASSERT_EQ(anim.CurrentStateName(), c.state);
        std::vector<Away> most(limbs.size());
        for (int i = 0; i < Frames(anim); ++i) {
            world.Step(kStep);
            for (size_t k = 0; k < limbs.size(); ++k) most[k] = Max(most[k], AwayFrom(limbs[k]));
        }
        // Limbs outside the list are not checked: a row names the least that must move.
        for (int k : c.moves)
            EXPECT_TRUE(most[static_cast<size_t>(k)].Over(0.05f, 8.f))
                << game::looks::RobotLook::kPartNames[static_cast<size_t>(k)];
        if (c.release) {
            StepFor(world, 1.f);
            (manager->*c.release)();
        }
        ASSERT_TRUE(StepUntil(world, anim, c.after, 3.f)) << anim.CurrentStateName();
        // Only the slump comes here. Its release is the Idle call itself, so on entry the limbs
        // may still be slumped. They are measured a frame after settling instead, with wider
        // limits than the hand-over check.
        if (c.release && std::string_view(c.after) == "Idle") {
            world.Step(kStep);
            EXPECT_FALSE(AwayAll(limbs).Over(0.06f, 5.f));
        } else {
            EXPECT_FALSE(atHandOver.Over(0.03f, 2.f))
                << atHandOver.units << " units, " << atHandOver.degrees << " deg";
        }
    }
}

// Ties two separately kept times together: the length of the Attack state and the delay
// PropControl uses for changing back. Altering one without the other fails here.
TEST(PosesTest, TheStrikeLastsUntilTheRobotChangesBack) {
    game::RaceModels::Register();
    for (size_t i = 0; i < game::names::kRobots.size(); ++i) {
        SCOPED_TRACE(std::string(game::names::kRobots[i]));
        engine::World world;
        engine::Node* robot = engine::PrefabRegistry::Instance().Build(game::names::kRobots[i], world);
        auto* anim = robot->GetComponent<engine::Animator>();
        ASSERT_NE(anim, nullptr);
        // Played directly by name, with no manager Init and no world step, since just the length
        // of the state is wanted.
        anim->Play("Attack");
        // The delay is looked up by a number starting at 1, so kRobots must keep the same order:
        // the robot at index 0 is asked for as 1.
        EXPECT_FLOAT_EQ(anim->GetCurrentStateInfo().length,
                        game::PropControl::ChangeToCarDelay(static_cast<int>(i) + 1));
    }
}

TEST(PosesTest, EveryStateTellsItsManagerAboutEntriesAndExits) {
    game::RaceModels::Register();
    engine::World world;
    for (std::string_view name : game::names::kHeroCars) {
        SCOPED_TRACE(std::string(name));
        engine::Node* car = engine::PrefabRegistry::Instance().Build(name, world);
        auto* manager = car->GetComponent<game::AnimatorManager>();
        manager->Init();
        int states = 0;
        // States returns the first row of the table and writes the number of rows through the
        // pointer.
        const game::looks::CarPoses::StateRow* rows = game::looks::CarPoses::States(&states);
        const auto callbacks = manager->anim->GetBehaviours<game::AnimatorStateCallBack>();
        // One callback per row of the state table, so a state added without its callback shows up
        // as a difference in the counts.
        EXPECT_EQ(static_cast<int>(callbacks.size()), states);
        // The cars share one world, so this also catches a callback that was tied to another car's
        // manager.
        for (auto* cb : callbacks) EXPECT_EQ(cb->animatorController, manager);
        for (int i = 0; i < states; ++i) EXPECT_TRUE(manager->anim->HasState(rows[i].name)) << rows[i].name;
        // The names the game hashes are states of the driver.
        for (const char* named : {"Run", "Attack1", "Attack2", "Attack3", "jiasuback", "chuchang"})
            EXPECT_TRUE(manager->anim->HasState(named)) << named;
    }
    for (std::string_view name : game::names::kRobots) {
        SCOPED_TRACE(std::string(name));
        engine::Node* robot = engine::PrefabRegistry::Instance().Build(name, world);
        auto* manager = robot->GetComponent<game::MechaAnimatorManager>();
        manager->Init();
        int states = 0;
        // Called for the count alone; the rows are not needed here.
        game::looks::RobotPoses::States(&states);
        const auto callbacks = manager->mechaAnim->GetBehaviours<game::MechaAnimStateCallBack>();
        EXPECT_EQ(static_cast<int>(callbacks.size()), states);
        for (auto* cb : callbacks) EXPECT_EQ(cb->animatorController, manager);
    }
    // And they hear each change: a speed-up goes crouch, held crouch, sit-up, run.
    engine::Node* car = engine::PrefabRegistry::Instance().Build(game::names::kOrvaneKart, world);
    auto* manager = car->GetComponent<game::AnimatorManager>();
    manager->Init();
    std::vector<int> entered, left;
    // Added after Init but before the first step, and the expected list still opens with Run:
    // entry into the starting state is reported during that step.
    manager->anim->AddEnterListener([&](int h) { entered.push_back(h); });
    manager->anim->AddExitListener([&](int h) { left.push_back(h); });
    world.Step(kStep);
    manager->SpeedUp();
    // Long enough for the crouch to end and give way to its held state; the later wait likewise
    // lets the sit-up finish and Run begin.
    StepFor(world, 0.5f);
    manager->SpeedUpBack();
    world.Step(kStep);
    StepFor(world, 0.5f);
    auto h = [](const char* s) { return engine::Animator::StringToHash(s); };
    // Five entries against four exits, because the last Run is still playing when the lists are
    // compared.
    EXPECT_EQ(entered, (std::vector<int>{h("Run"), h("jiasu"), h("jiasuing"), h("jiasuback"), h("Run")}));
    EXPECT_EQ(left, (std::vector<int>{h("Run"), h("jiasu"), h("jiasuing"), h("jiasuback")}));
}

// Plays the appearance twice on the same robot, hiding it in between, so Init and Open must work
// again on a manager already used.
TEST(PosesTest, ARobotUnfoldsEachTimeItAppears) {
    game::RaceModels::Register();
    engine::World world;
    engine::Node* robot = engine::PrefabRegistry::Instance().Build(game::names::kGadriMecha, world);
    auto* manager = robot->GetComponent<game::MechaAnimatorManager>();
    manager->Init();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        robot->SetActive(true);
        manager->Init();
        manager->Open();
        world.Step(kStep);
        EXPECT_EQ(manager->mechaAnim->CurrentStateName(), "Open");
        // Folded small at first.
        EXPECT_LT(robot->FindDeep("Torso")->localScale().x, 0.8f);
        // The unfold must be over within this time; the second round would otherwise start from a
        // robot still opening.
        StepFor(world, 1.2f);
        world.Step(kStep);
        EXPECT_EQ(manager->mechaAnim->CurrentStateName(), "Run");
        robot->SetActive(false);
    }
}

// A row of models, each held in one pose, drawn once posed and once at rest: the pictures are
// kept, and the poses must change a good part of what the row shows.
struct Held {
    // A view, not a copy: the name it points to must outlive the row.
    std::string_view model;
    const char* state;
    // Handed to Play as the point in the state to start from.
    float at;
};

// Looks at every second pixel in both directions, a quarter of the picture, and counts those whose
// colour moved by more than 0.1. Both images must be the same size, as b is read at a's
// coordinates.
int PixelsChanged(const render::Image& a, const render::Image& b) {
    int changed = 0;
    for (int y = 0; y < a.height; y += 2)
        for (int x = 0; x < a.width; x += 2)
            if (glm::length(looktest::Color(a, x, y) - looktest::Color(b, x, y)) > 0.1f) ++changed;
    return changed;
}

// Draws the row twice, at rest and then posed, and compares the two. An ASSERT here leaves this
// function only, not the test that called it.
void PoseSheet(const std::vector<Held>& row, float spacing, const Vec3& eye, const Vec3& target,
               const std::string& picture) {
    looktest::OffscreenView view(1280, 400);
    ASSERT_TRUE(view.Ready()) << view.why();
    game::RaceModels::Register();
    render::Image pictures[2];
    for (int posed = 0; posed < 2; ++posed) {
        // Built afresh for each picture, with the same places, camera and light, so the poses are
        // what differs.
        engine::World world;
        std::vector<engine::Animator*> animators;
        for (size_t i = 0; i < row.size(); ++i) {
            engine::Node* m = engine::PrefabRegistry::Instance().Build(row[i].model, world);
            ASSERT_NE(m, nullptr);
            // Centres the row on x = 0: five models 5 apart stand at -10, -5, 0, 5 and 10.
            m->SetPosition(Vec3(spacing * (static_cast<float>(i) - 0.5f * static_cast<float>(row.size() - 1)),
                                0.f, 0.f));
            m->SetEulerAngles(Vec3(0.f, 200.f, 0.f));
            animators.push_back(m->GetComponent<engine::Animator>());
        }
        looktest::AddCameraLookingAt(world, eye, target);
        looktest::AddSun(world);
        looktest::AddFloor(world, 200.f);
        world.Step(kStep);
        if (posed) {
            // Play sets the state and the step that follows lets the animator pose the parts
            // before the drawing.
            for (size_t i = 0; i < row.size(); ++i) animators[i]->Play(row[i].state, row[i].at);
            world.Step(kStep);
        } else {
            for (engine::Animator* a : animators) a->SetEnabled(false);
        }
        pictures[posed] = view.Draw(world);
        // The resting picture gets \"-rest\" added to its name, so the two do not overwrite each
        // other.
        EXPECT_TRUE(pictures[posed].WritePng(looktest::PicturePath(picture + (posed ? "" : "-rest"))));
    }
    const int changed = PixelsChanged(pictures[0], pictures[1]);
    // A 1280 by 400 picture has 128000 sampled pixels, so 400 is about 0.3 percent of them.
    EXPECT_GT(changed, 400) << "the poses hardly show";
}

TEST(PosesTest, TheDriversPosesShowFromTheSide) {
    const std::vector<Held> row = {{game::names::kOrvaneKart, "LeftMove", 1.f},
                                   {game::names::kBelmarKart, "jiasuing", 0.25f},
                                   {game::names::kTovikKart, "Win", 0.5f},
                                   {game::names::kDravoKart, "Fail", 1.f},
                                   {game::names::kQuenraKart, "Attack1", 0.5f}};
    PoseSheet(row, 5.f, Vec3(0.f, 5.f, -20.f), Vec3(0.f, 1.f, 0.f), "poses-driver");
}

TEST(PosesTest, TheRobotsPosesShowFromTheSide) {
    const std::vector<Held> row = {{game::names::kPelorMecha, "Open", 0.3f},
                                   {game::names::kMorwenMecha, "Run", 0.25f},
                                   {game::names::kGadriMecha, "Attack", 0.17f},
                                   {game::names::kJolvoMecha, "Show", 0.5f},
                                   {game::names::kRenbuMecha, "Fail", 1.f}};
    // The robots stand 6 apart, from -12 to 12, so the camera is farther back and higher than for
    // the drivers.
    PoseSheet(row, 6.f, Vec3(0.f, 6.f, -26.f), Vec3(0.f, 2.4f, 0.f), "poses-robot");
}

}  // namespace
