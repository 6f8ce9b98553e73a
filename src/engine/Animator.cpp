/*
 * Runs a state machine over named states whose poses are callbacks that move a node. Each Update
 * enters the default state if none is current, advances the normalised time, lets at most one
 * transition fire, then applies the pose. States, transitions and triggers are matched by name
 * hash, and transitions refer to states by index, so states must be added before the transitions
 * that name them. Callbacks may change the state again from inside a change; a generation counter
 * lets the newest change win.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"

namespace engine {
namespace {

// Runs a model or game callback; no exception leaves the animator.
template <class F>
bool Guarded(F&& fn, const char* what, std::string_view detail = {}) {
    // The result says whether the callback ran through. ApplyPose uses it to drop a broken pose;
    // Notify ignores it, so one throwing listener does not silence the next.
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("animator ") + what + std::string(detail) + " threw: " + e.what());
    } catch (...) {
        Log::Error(std::string("animator ") + what + std::string(detail) + " threw an unknown exception");
    }
    return false;
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    return shortNameHash == Animator::StringToHash(name);
}

// The result may be negative, as the 32-bit hash is reinterpreted as signed.
int Animator::StringToHash(std::string_view name) {
    // FNV-1a: simple, stable and well spread for short names.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(static_cast<int32_t>(h));
}

int Animator::IndexOf(std::string_view name) const {
    return IndexOf(StringToHash(name));
}

int Animator::IndexOf(int hash) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i]->hash == hash) return static_cast<int>(i);
    return -1;
}

void Animator::LogUnknownState(std::string_view state, const char* what) const {
    std::string model = node() ? node()->name() : std::string("?");
    Log::Warning("animator on " + model + ": no state \"" + std::string(state) + "\" for the " + what);
}

bool Animator::AddState(std::string name, float length, Pose pose, bool loop) {
    int hash = StringToHash(name);
    // Compares hashes, so a different name with the same hash is refused too.
    if (IndexOf(hash) >= 0) {
        LogUnknownState(name, "new state: the name is taken, so");
        return false;
    }
    // Each state has its own allocation, so references to it, as ApplyPose holds while the pose
    // runs, survive states_ growing.
    auto s = std::make_unique<State>();
    s->name = std::move(name);
    s->hash = hash;
    // A NaN, infinite or negative length becomes 0, which Update treats as already over and never
    // divides by.
    s->length = std::isfinite(length) && length > 0.f ? length : 0.f;
    s->loop = loop;
    s->pose = std::move(pose);
    states_.push_back(std::move(s));
    return true;
}

void Animator::SetDefaultState(std::string_view name) {
    int index = IndexOf(name);
    if (index < 0) {
        LogUnknownState(name, "default");
        return;
    }
    // Read only while no state is current, so changing it does not disturb a running state.
    default_ = index;
}

bool Animator::HasState(std::string_view name) const {
    return IndexOf(name) >= 0;
}

bool Animator::AddTransition(std::string_view from, std::string_view to, std::string_view trigger) {
    int f = IndexOf(from), t = IndexOf(to);
    if (f < 0 || t < 0) {
        LogUnknownState(f < 0 ? from : to, "transition");
        return false;
    }
    transitions_.push_back({f, t, true, StringToHash(trigger), false, 1.f});
    return true;
}

bool Animator::AddAnyStateTransition(std::string_view to, std::string_view trigger) {
    int t = IndexOf(to);
    if (t < 0) {
        LogUnknownState(to, "transition");
        return false;
    }
    // From −1 stands for any state, including the target itself: the trigger then leaves and
    // re-enters that state from time 0.
    transitions_.push_back({-1, t, true, StringToHash(trigger), false, 1.f});
    return true;
}

bool Animator::AddExitTransition(std::string_view from, std::string_view to, float exitTime) {
    int f = IndexOf(from), t = IndexOf(to);
    if (f < 0 || t < 0) {
        LogUnknownState(f < 0 ? from : to, "exit transition");
        return false;
    }
    // Measured in passes through the state, not seconds. A loop's time keeps counting, so 2.5
    // fires halfway through its third pass.
    float at = std::isfinite(exitTime) && exitTime > 0.f ? exitTime : 0.f;
    transitions_.push_back({f, t, false, 0, true, at});
    return true;
}

void Animator::AddEnterListener(StateListener fn) {
    if (fn) enterListeners_.push_back(std::move(fn));
}

void Animator::AddExitListener(StateListener fn) {
    if (fn) exitListeners_.push_back(std::move(fn));
}

// A trigger stays set until a transition uses it or it is reset; setting it twice counts once.
void Animator::SetTrigger(int hash) {
    if (std::find(triggers_.begin(), triggers_.end(), hash) == triggers_.end()) triggers_.push_back(hash);
}

void Animator::ResetTrigger(int hash) {
    std::erase(triggers_, hash);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(triggers_.begin(), triggers_.end(), StringToHash(name)) != triggers_.end();
}

AnimatorStateInfo Animator::InfoOf(int state, float time) const {
    AnimatorStateInfo info;
    if (state < 0 || state >= static_cast<int>(states_.size())) return info;
    const State& s = *states_[static_cast<size_t>(state)];
    info.shortNameHash = s.hash;
    info.normalizedTime = time;
    info.length = s.length;
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    // Before the first Update, the default state is reported at time 0 although it has not been
    // entered.
    if (current_ < 0) return InfoOf(states_.empty() ? -1 : default_, 0.f);
    return InfoOf(current_, time_);
}

const std::string& Animator::CurrentStateName() const {
    static const std::string kNone;
    int s = current_ >= 0 ? current_ : default_;
    return s < static_cast<int>(states_.size()) ? states_[static_cast<size_t>(s)]->name : kNone;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    int index = IndexOf(state);
    if (index < 0) {
        LogUnknownState(state, "Play call");
        return;
    }
    // Takes effect at once, with the callbacks running inside this call, and restarts the state if
    // it is already current. With 0 as the first argument, max also turns NaN into 0.
    ChangeState(index, std::max(0.f, normalizedTime));
}

void Animator::OnEnable() {
    // The next Update enters the default state afresh; with no current state, no exit is
    // announced. Triggers already set are kept.
    current_ = -1;
    time_ = 0.f;
}

// Returns false as soon as a callback has started another state change, so the remaining callbacks
// do not hear of an outdated one.
bool Animator::Notify(int state, bool enter, int generation) {
    AnimatorStateInfo info = InfoOf(state, time_);
    // Callbacks may add behaviours or listeners; only the ones present now hear this change.
    for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        if (behaviours_[i].first != state) continue;
        AnimatorStateBehaviour* behaviour = behaviours_[i].second.get();
        Guarded([&] { enter ? behaviour->OnStateEnter(*this, info) : behaviour->OnStateExit(*this, info); },
                enter ? "state entry behaviour" : "state exit behaviour");
        if (generation_ != generation) return false;
    }
    auto& listeners = enter ? enterListeners_ : exitListeners_;
    for (size_t i = 0, n = listeners.size(); i < n; ++i) {
        // Copied because a listener that adds another may reallocate the vector while it runs.
        StateListener fn = listeners[i];
        Guarded([&] { fn(info.shortNameHash); }, enter ? "state entry listener" : "state exit listener");
        if (generation_ != generation) return false;
    }
    return true;
}

void Animator::ChangeState(int to, float normalizedTime) {
    // If an exit callback of A, on the way to B, plays C, the counter goes from 5 to 6 and C is
    // entered in the nested call. Back here Notify sees 6 instead of 5, and B is never entered.
    // current_ is still A during its exit callbacks, so the nested change announces A's exit
    // again.
    int generation = ++generation_;
    if (current_ >= 0 && !Notify(current_, false, generation)) return;
    current_ = to;
    time_ = normalizedTime;
    Notify(current_, true, generation);
}

bool Animator::Fires(const Transition& t) const {
    if (t.hasTrigger && std::find(triggers_.begin(), triggers_.end(), t.trigger) == triggers_.end())
        return false;
    if (t.hasExitTime && time_ < t.exitTime) return false;
    return true;
}

void Animator::EvaluateTransitions() {
    // Transitions from any state win over the current state's own, each in the order added; at
    // most one fires per frame. Each frame looks only at those two lists.
    for (; transitionsIndexed_ < transitions_.size(); ++transitionsIndexed_) {
        // List 0 holds the any-state transitions (−1 + 1), and state 2 uses list 3. Indexing
        // resumes where it stopped, so transitions added later join at the next evaluation.
        const size_t list = static_cast<size_t>(transitions_[transitionsIndexed_].from + 1);
        if (list >= transitionsFrom_.size()) transitionsFrom_.resize(list + 1);
        transitionsFrom_[list].push_back(static_cast<uint32_t>(transitionsIndexed_));
    }
    const Transition* fired = nullptr;
    auto first = [&](size_t list) {
        if (list >= transitionsFrom_.size()) return;
        for (uint32_t k : transitionsFrom_[list])
            if (Fires(transitions_[k])) {
                fired = &transitions_[k];
                return;
            }
    };
    first(0);
    if (!fired && current_ >= 0) first(static_cast<size_t>(current_) + 1);
    if (!fired) return;
    Transition t = *fired;  // callbacks may add transitions
    // Used up before the callbacks run, so one that sets the same trigger again keeps it for the
    // next frame.
    if (t.hasTrigger) ResetTrigger(t.trigger);
    ChangeState(t.to, 0.f);
}

void Animator::ApplyPose() {
    if (current_ < 0 || !node()) return;
    State& s = *states_[static_cast<size_t>(current_)];
    if (!s.pose) return;
    // A loop at 2.25 shows 0.25; a state that does not loop holds its end pose at 1.
    float t = s.loop ? time_ - std::floor(time_) : std::min(time_, 1.f);
    if (!Guarded([&] { s.pose(*node(), t); }, "pose of state ", s.name)) {
        // A broken pose would throw every frame; the state goes on without it.
        s.pose = nullptr;
    }
}

void Animator::Update() {
    if (states_.empty()) return;
    if (current_ < 0) ChangeState(default_, 0.f);
    // Still without a state if an entry callback led to OnEnable.
    if (current_ < 0) return;
    const State& s = *states_[static_cast<size_t>(current_)];
    // At speed 1, a 0.02 s frame moves a 0.5 s state on by 0.04.
    if (s.length > 0.f)
        time_ += Time::deltaTime * speed_ / s.length;
    else
        time_ = std::max(time_, 1.f);  // a state without length is over at once
    // Runs after the time step, so an exit time reached this frame fires this frame. The new state
    // starts at 0 and is posed there; time beyond the exit point is not carried over.
    EvaluateTransitions();
    // A pose only moves what is seen; a run that draws nothing keeps the states and their events.
    if (Application::drawsFrames) ApplyPose();
}

}  // namespace engine
