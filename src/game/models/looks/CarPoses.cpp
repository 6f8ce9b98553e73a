/*
 * Moves a hero car's driver and kart body by formula instead of recorded animation. CarPoses::Add
 * collects the two nodes in one PoseRig and gives the animator a state per row of kStates; as a
 * state plays, its callback turns the state's name and time into offsets with PoseAt and hands
 * them to the rig. AddTransitions then links the states, by trigger or by running out. State names
 * are matched as plain strings in the table, the poses and the transitions, so a rename must reach
 * all three.
 */
#include "game/models/looks/CarPoses.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Node.h"
#include "game/models/looks/PoseRig.h"
#include "game/race/AnimatorStateCallBack.h"

namespace game::looks {

namespace {

using engine::Vec3;
using Offset = PoseRig::Offset;
using namespace posecurve;

// Parts of the driver's rig.
constexpr int kDriver = 0;
[[maybe_unused]] constexpr int kBody = 1;

constexpr CarPoses::StateRow kStates[] = {
    {"Run", 0.5f, true},         {"Sitting", 0.45f, false},
    {"chuchang", 1.6f, false},   {"Show2", 1.4f, false},
    {"LeftMove", 0.25f, false},  {"LeftMoveBack", 0.25f, false},
    {"RightMove", 0.25f, false}, {"RightMoveBack", 0.25f, false},
    {"jiasu", 0.3f, false},      {"jiasuing", 0.4f, true},
    {"jiasuback", 0.4f, false},  {"PettyAction", 1.2f, false},
    {"Crash", 0.8f, false},      {"Win", 0.9f, true},
    {"Fail", 1.f, false},        {"Attack1", 0.5f, false},
    {"Attack2", 0.5f, false},    {"Attack3", 0.7f, false},
};

// Two offsets: the driver's and the body's.
std::vector<Offset> Pose(const Offset& driver, const Offset& body = {}) {
    return {driver, body};
}

// Leaning into a turn: `side` +1 for left (the driver's top goes to −x), −1 for right.
std::vector<Offset> Lean(float side, float k) {
    // The body rolls against the driver: for side = 1 and k = 1 the driver shifts 0.06 towards −x
    // and rolls by 16 while the body rolls by −3.
    return Pose({Vec3(-side * 0.06f * k, 0.f, 0.f), Vec3(0.f, -side * 12.f * k, side * 16.f * k)},
                {Vec3(0.f), Vec3(0.f, 0.f, -side * 3.f * k)});
}

// Crouched behind the wheel through a speed-up.
std::vector<Offset> Crouch(float k, float shake) {
    // The shake moves only the driver's height and the body's roll. At k = 1 the driver sits 0.08
    // low, and a shake of 1 brings that to 0.06.
    return Pose({Vec3(0.f, -0.08f * k + shake * 0.02f, 0.06f * k), Vec3(18.f * k, 0.f, 0.f)},
                {Vec3(0.f), Vec3(-3.f * k, 0.f, shake * 0.8f)});
}

// The result depends on nothing but the name and t, so no pose carries data over from the frame
// before. The formulas take t as the fraction played, 0 to 1, not as seconds.
std::vector<Offset> PoseAt(std::string_view state, float t) {
    if (state == "Run")
        return Pose({Vec3(0.f, 0.015f * Wave(t, 2.f), 0.f)},
                    {Vec3(0.f), Vec3(0.f, 0.f, 0.4f * Wave(t, 1.f))});
    // The drop starts 0.25 high, passes the rest height at about t = 0.33, is some 0.09 below it
    // at t = 0.5, and the factor 1 − t brings it to exactly zero at the end.
    if (state == "Sitting")
        return Pose({Vec3(0.f, 0.25f * (1.f - t) * std::cos(t * 4.7f), 0.f)},
                    {Vec3(0.f, -0.06f * Bell(t), 0.f)});
    if (state == "chuchang") {
        const float up = Bell(t);
        return Pose({Vec3(0.f, 0.35f * up, 0.f), Vec3(-8.f * up, 20.f * up, 12.f * Wave(t, 3.f) * up)});
    }
    if (state == "Show2")
        return Pose({Vec3(0.f, 0.5f * Bell(t), 0.f), Vec3(0.f, 360.f * Rise(t), 0.f)},
                    {Vec3(0.f, -0.08f * Bell(t), 0.f)});
    if (state == "LeftMove") return Lean(1.f, Rise(t));
    if (state == "LeftMoveBack") return Lean(1.f, 1.f - Rise(t));
    if (state == "RightMove") return Lean(-1.f, Rise(t));
    if (state == "RightMoveBack") return Lean(-1.f, 1.f - Rise(t));
    if (state == "jiasu") return Crouch(Rise(t), 0.f);
    if (state == "jiasuing") return Crouch(1.f, Wave(t, 2.f));
    if (state == "jiasuback") {
        // Sitting up again, thrown back a little as the car eases off.
        auto p = Crouch(1.f - Rise(t), 0.f);
        p[kDriver].turn.x -= 8.f * Bell(t);
        return p;
    }
    if (state == "PettyAction")
        return Pose(
            {Vec3(0.f, 0.05f * Bell(t), 0.f), Vec3(6.f * Wave(t, 2.f) * Bell(t), 35.f * Wave(t, 1.f), 0.f)});
    if (state == "Crash") {
        // The fade forces the swings to zero at t = 1, whatever point their waves have reached;
        // halfway through, the factor 28 is down to 14.
        const float fade = 1.f - t;
        return Pose({Vec3(0.f, 0.1f * Bell(t), -0.05f * Bell(t)),
                     Vec3(-28.f * Wave(t, 1.f) * fade, 0.f, 10.f * Wave(t, 1.5f) * fade)},
                    {Vec3(0.f, 0.15f * Bell(t), 0.f), Vec3(0.f, 0.f, 6.f * Wave(t, 2.f) * fade)});
    }
    if (state == "Win") {
        // Bouncing out of the seat, rocking side to side; the kart hops with the driver.
        const float hop = Bell(t);
        return Pose({Vec3(0.f, 0.4f * hop, 0.f), Vec3(-10.f * hop, 0.f, 10.f * Wave(t, 1.f))},
                    {Vec3(0.f, 0.1f * hop, 0.f), Vec3(-4.f * hop, 0.f, 0.f)});
    }
    if (state == "Fail") {
        // Fail has no exit transition, so the slump at the end of this curve is held until a
        // trigger moves the animator on.
        const float k = Rise(t);
        return Pose({Vec3(0.f, -0.12f * k, 0.05f * k), Vec3(28.f * k, -8.f * k, 6.f * k)},
                    {Vec3(0.f, -0.08f * k, 0.f), Vec3(2.f * k, 0.f, 0.f)});
    }
    if (state == "Attack1" || state == "Attack2") {
        const float side = state == "Attack1" ? 1.f : -1.f;
        const float k = Bell(t);
        return Pose(
            {Vec3(side * 0.1f * k, 0.f, 0.1f * k), Vec3(12.f * k, side * 28.f * k, -side * 10.f * k)});
    }
    if (state == "Attack3")
        return Pose({Vec3(0.f, 0.45f * Bell(t), 0.f), Vec3(-12.f * Bell(t), -360.f * Rise(t), 0.f)},
                    {Vec3(0.f, 0.12f * Bell(t), 0.f)});
    return {};
}

void AddTransitions(engine::Animator& a) {
    // From any state, most decisive first: the race's end wins over everything else.
    a.AddAnyStateTransition("Win", "WinTrigger");
    a.AddAnyStateTransition("Fail", "FailTrigger");
    a.AddAnyStateTransition("Sitting", "SittingTrigger");
    a.AddAnyStateTransition("Crash", "CrashTrigger");
    a.AddAnyStateTransition("chuchang", "ShowTrigger1");
    a.AddAnyStateTransition("Show2", "ShowTrigger2");
    a.AddAnyStateTransition("jiasu", "SpeedUpTrigger");
    a.AddAnyStateTransition("Attack1", "Attack1Trigger");
    a.AddAnyStateTransition("Attack2", "Attack2Trigger");
    a.AddAnyStateTransition("Attack3", "Attack3Trigger");
    // Steering leans only while driving normally; a lean can swap sides at once.
    for (const char* from : {"Run", "LeftMoveBack", "RightMove", "RightMoveBack"})
        a.AddTransition(from, "LeftMove", "LeftMoveTrigger");
    // Each list names the other lean and both returns but not the lean itself, so no transition
    // here restarts a lean in progress.
    for (const char* from : {"Run", "RightMoveBack", "LeftMove", "LeftMoveBack"})
        a.AddTransition(from, "RightMove", "RightMoveTrigger");
    a.AddTransition("LeftMove", "LeftMoveBack", "LeftMoveBackTrigger");
    a.AddTransition("RightMove", "RightMoveBack", "RightMoveBackTrigger");
    a.AddTransition("jiasu", "jiasuback", "SpeedUpBackTrigger");
    a.AddTransition("jiasuing", "jiasuback", "SpeedUpBackTrigger");
    a.AddTransition("Run", "PettyAction", "PettyActionTrigger");
    for (const char* done : {"Sitting", "chuchang", "Show2", "LeftMoveBack", "RightMoveBack", "jiasuback",
                             "PettyAction", "Crash", "Attack1", "Attack2", "Attack3"})
        a.AddExitTransition(done, "Run");
    // Apart from Run, the states LeftMove, RightMove, jiasuing, Win and Fail get no exit, so they
    // last until a trigger arrives.
    a.AddExitTransition("jiasu", "jiasuing");
}

}  // namespace

const CarPoses::StateRow* CarPoses::States(int* count) {
    if (count) *count = static_cast<int>(std::size(kStates));
    return kStates;
}

engine::Animator* CarPoses::Add(engine::Node& car, std::string_view name) {
    // A second call returns before touching anything, so states and behaviours are not added
    // twice.
    if (auto* existing = car.GetComponent<engine::Animator>()) return existing;
    const std::string model(name);
    engine::Node* driver = car.Find(model);
    auto rig = std::make_shared<PoseRig>();
    // Parts in the order of kDriver and kBody; a missing driver still leaves the body posed.
    rig->Add(driver && driver->childCount() > 0 ? driver->GetChild(0) : nullptr);
    rig->Add(car.Find(model + "che"));
    auto* animator = car.AddComponent<engine::Animator>();
    for (const StateRow& s : kStates) {
        const std::string state(s.name);
        // The callback outlives this loop, so it holds its own copy of the state name and a share
        // of the rig, which lives as long as some state refers to it.
        animator->AddState(
            state, s.seconds, [rig, state](engine::Node&, float t) { rig->Apply(PoseAt(state, t)); }, s.loop);
        animator->AddBehaviour<AnimatorStateCallBack>(state);
    }
    AddTransitions(*animator);
    return animator;
}

}  // namespace game::looks
