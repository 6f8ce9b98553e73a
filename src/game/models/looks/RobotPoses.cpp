/*
 * Animates a robot by computing its limb offsets from formulas. RobotPoses::Add gathers the limb
 * nodes in a PoseRig and gives the animator one state per row of kStates; while a state plays, its
 * callback asks PoseAt for the offsets at time t, a fraction of the state's length, and applies
 * them through the rig. AddTransitions then links the states by triggers and exits. State names
 * are plain strings repeated in the table, PoseAt and AddTransitions, so a rename has to reach all
 * three.
 */
#include "game/models/looks/RobotPoses.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Node.h"
#include "game/models/looks/PoseRig.h"
#include "game/models/looks/RobotLook.h"
#include "game/race/MechaAnimStateCallBack.h"

namespace game::looks {

namespace {

using engine::Vec3;
using Offset = PoseRig::Offset;
using namespace posecurve;

// Parts in the order of RobotLook::kPartNames.
enum Limb { kTorso = 0, kHead, kArmL, kArmR, kLegL, kLegR, kLimbs };

// The lean states do not loop and have separate Back states, so a lean lasts until its Back
// trigger. The length given for Attack counts only when Add gets no positive attackSeconds.
constexpr RobotPoses::StateRow kStates[] = {
    {"Idle", 1.5f, true},        {"Open", 1.f, false},
    {"Run", 0.6f, true},         {"Show", 1.6f, false},
    {"LeftMove", 0.25f, false},  {"LeftMoveBack", 0.25f, false},
    {"RightMove", 0.25f, false}, {"RightMoveBack", 0.25f, false},
    {"Attack", 1.f, false},      {"BeAttack", 0.5f, false},
    {"Fail", 1.2f, false},
};

using Limbs = std::vector<Offset>;

// One default offset per limb. Poses start from it and set just what they move, so an untouched
// limb stays at rest.
Limbs Rest() {
    return Limbs(kLimbs);
}

// Folded into the car's shape at k = 0, standing at k = 1.
Limbs Unfold(float t, float h) {
    Limbs p = Rest();
    // The body finishes unfolding at t = 0.8. At k = 0.5 and h = 4 the torso is 0.6 units below
    // its place, tipped 20 degrees and scaled to 0.8.
    const float k = RiseBack(Span(t, 0.f, 0.8f));
    const float fold = 1.f - k;
    p[kTorso] = {Vec3(0.f, -0.3f * h * fold, 0.f), Vec3(40.f * fold, 0.f, 0.f), Vec3(glm::mix(0.6f, 1.f, k))};
    p[kArmL] = {Vec3(0.f), Vec3(-110.f * fold, 0.f, 30.f * fold)};
    p[kArmR] = {Vec3(0.f), Vec3(-110.f * fold, 0.f, -30.f * fold)};
    const float legs = glm::mix(0.35f, 1.f, k);
    p[kLegL].scale = p[kLegR].scale = Vec3(1.f, legs, 1.f);
    // The head pops up last.
    p[kHead].scale = Vec3(RiseBack(Span(t, 0.55f, 1.f)));
    return p;
}

// Arms swing against the leg on their own side, and the head turns against the torso. The lift
// runs through two cosine cycles per stride, from 0 to 0.05 h with peaks at t = 0.25 and 0.75, and
// is back at zero at t = 1, so the loop closes without a jump.
Limbs Stride(float t, float h) {
    Limbs p = Rest();
    const float s = Wave(t, 1.f);
    p[kLegL].turn.x = 35.f * s;
    p[kLegR].turn.x = -35.f * s;
    p[kArmL].turn.x = -30.f * s;
    p[kArmR].turn.x = 30.f * s;
    // Up at every step, turning a little with the swing.
    p[kTorso] = {Vec3(0.f, 0.025f * h * (1.f - std::cos(t * 4.f * glm::pi<float>())), 0.f),
                 Vec3(0.f, 6.f * s, 0.f)};
    p[kHead].turn.y = -4.f * s;
    return p;
}

// `side` is 1 for the left states and -1 for the right ones; k is how far the lean has gone. The
// move states pass Rise(t) and the Back states 1 - Rise(t), so the way back starts in the pose
// where the lean ended.
Limbs Lean(float side, float k) {
    Limbs p = Rest();
    p[kTorso].turn = Vec3(6.f * k, 0.f, side * 12.f * k);
    p[kHead].turn.y = -side * 12.f * k;
    p[kLegL].turn.z = p[kLegR].turn.z = side * 6.f * k;
    return p;
}

// Right fist, left fist, then both together, back to the guard at the end.
Limbs Strike(float t) {
    Limbs p = Rest();
    // The windows overlap, so the next blow starts before the last has ended. For a strike of 2
    // seconds the right fist takes 0 to 0.7 s, the left 0.6 to 1.3 s and both 1.2 to 1.84 s.
    const float right = Bell(Span(t, 0.f, 0.35f)), left = Bell(Span(t, 0.3f, 0.65f)),
                both = Bell(Span(t, 0.6f, 0.92f));
    // Taking the larger value keeps the arm within 95 degrees where its own blow and the double
    // one overlap; a sum could swing it too far.
    p[kArmR].turn.x = -95.f * glm::max(right, both);
    p[kArmL].turn.x = -95.f * glm::max(left, both);
    p[kTorso].turn = Vec3(10.f * both, -22.f * right + 22.f * left, 0.f);
    p[kLegL].turn.x = -15.f * both;
    p[kLegR].turn.x = 15.f * both;
    return p;
}

// Picks the pose by state name; a name without a branch gives the rest pose.
Limbs PoseAt(std::string_view state, float t, float h) {
    if (state == "Open") return Unfold(t, h);
    if (state == "Run") return Stride(t, h);
    if (state == "Idle") {
        Limbs p = Rest();
        p[kTorso].move.y = 0.01f * h * Wave(t, 1.f);
        p[kArmL].turn.z = -4.f * Wave(t, 1.f);
        p[kArmR].turn.z = 4.f * Wave(t, 1.f);
        return p;
    }
    if (state == "Show") {
        // Both arms up, a hop and a nod.
        Limbs p = Rest();
        const float up = Bell(Span(t, 0.f, 0.9f));
        p[kArmL].turn.z = -150.f * up;
        p[kArmR].turn.z = 150.f * up;
        p[kTorso].move.y = 0.06f * h * Bell(Span(t, 0.3f, 0.7f));
        p[kHead].turn.x = 15.f * Bell(Span(t, 0.5f, 0.85f));
        return p;
    }
    if (state == "LeftMove") return Lean(1.f, Rise(t));
    if (state == "LeftMoveBack") return Lean(1.f, 1.f - Rise(t));
    if (state == "RightMove") return Lean(-1.f, Rise(t));
    if (state == "RightMoveBack") return Lean(-1.f, 1.f - Rise(t));
    if (state == "Attack") return Strike(t);
    if (state == "BeAttack") {
        Limbs p = Rest();
        const float k = Bell(Span(t, 0.f, 0.9f));
        p[kTorso].turn.x = -22.f * k;
        p[kHead].turn.x = -15.f * k;
        p[kArmL].turn.z = -25.f * k;
        p[kArmR].turn.z = 25.f * k;
        return p;
    }
    if (state == "Fail") {
        Limbs p = Rest();
        // Rises and stays, unlike the bell curves above, so the slump is held at the end of the
        // state.
        const float k = Rise(t);
        p[kTorso] = {Vec3(0.f, -0.08f * h * k, 0.f), Vec3(30.f * k, 0.f, 0.f)};
        p[kHead].turn.x = 25.f * k;
        p[kArmL].turn = Vec3(10.f * k, 0.f, 8.f * k);
        p[kArmR].turn = Vec3(10.f * k, 0.f, -8.f * k);
        return p;
    }
    return Rest();
}

// The any-state triggers can cut into whatever is playing. Leans may start only from Run, Idle or
// another lean state, so they cannot break off the unfolding, the strike or the recoil. LeftMove,
// RightMove and Fail have no exit of their own and wait for a trigger.
void AddTransitions(engine::Animator& a) {
    a.AddAnyStateTransition("Fail", "FailTrigger");
    a.AddAnyStateTransition("Open", "OpenTrigger");
    a.AddAnyStateTransition("Attack", "AttackTrigger");
    a.AddAnyStateTransition("BeAttack", "BeAttackTrigger");
    a.AddAnyStateTransition("Show", "ShowTrigger");
    a.AddAnyStateTransition("Idle", "IdleTrigger");
    for (const char* from : {"Run", "Idle", "LeftMoveBack", "RightMove", "RightMoveBack"})
        a.AddTransition(from, "LeftMove", "LeftMoveTrigger");
    for (const char* from : {"Run", "Idle", "RightMoveBack", "LeftMove", "LeftMoveBack"})
        a.AddTransition(from, "RightMove", "RightMoveTrigger");
    a.AddTransition("LeftMove", "LeftMoveBack", "LeftMoveBackTrigger");
    a.AddTransition("RightMove", "RightMoveBack", "RightMoveBackTrigger");
    for (const char* done : {"Open", "LeftMoveBack", "RightMoveBack", "Attack", "BeAttack"})
        a.AddExitTransition(done, "Run");
    a.AddExitTransition("Show", "Idle");
}

}  // namespace

// `count` may be null when the caller needs just the first row.
const RobotPoses::StateRow* RobotPoses::States(int* count) {
    if (count) *count = static_cast<int>(std::size(kStates));
    return kStates;
}

engine::Animator* RobotPoses::Add(engine::Node& robot, float height, float attackSeconds) {
    // A robot that already has an animator keeps its old height and strike length; the new
    // arguments are ignored.
    if (auto* existing = robot.GetComponent<engine::Animator>()) return existing;
    auto rig = std::make_shared<PoseRig>();
    // The rig takes offsets by index, so this order has to agree with the Limb enum.
    for (std::string_view part : RobotLook::kPartNames) rig->Add(robot.FindDeep(part));
    auto* animator = robot.AddComponent<engine::Animator>();
    for (const StateRow& s : kStates) {
        const std::string state(s.name);
        const float seconds = s.name == "Attack" && attackSeconds > 0.f ? attackSeconds : s.seconds;
        // The callbacks share one rig and keep it alive through their shared_ptr; the state name
        // is captured as a copy of its own.
        animator->AddState(
            state, seconds,
            [rig, state, height](engine::Node&, float t) { rig->Apply(PoseAt(state, t, height)); }, s.loop);
        animator->AddBehaviour<MechaAnimStateCallBack>(state);
    }
    AddTransitions(*animator);
    return animator;
}

}  // namespace game::looks
