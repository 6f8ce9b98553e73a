/*
 * Runs a component's enable state, routines and delayed calls, and keeps the world informed of
 * which of them need stepping. SetEnabled drives Awake, OnEnable and OnDisable; a routine begins
 * inside StartRoutine and continues in StepRoutines, while a delayed call waits in invokes_ until
 * StepInvokes finds it due. Stopping or cancelling marks an entry first, and routine slots are
 * erased only when no routine is being run, so a routine may start or stop others, or itself.
 */
#include "engine/Component.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

Component::~Component() {
    if (registryIndex_ >= 0 && node_ && node_->world()) node_->world()->Unregister(this);
}

// Must follow any change that can empty or fill routines_ or invokes_, since the world keeps its
// own copy of these two flags.
void Component::NoteRoutines() {
    if (registryIndex_ >= 0 && node_ && node_->world())
        node_->world()->SetRoutineFlags(this, !routines_.empty(), !invokes_.empty());
}

void Component::MarkEnabled(bool enabled) {
    enableCalled_ = enabled;
    if (World* w = world()) w->NoteEnabled(this);
}

World* Component::world() const {
    return node_ ? node_->world() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive node only the flag changes; no hook runs from here.
    if (!node_ || !node_->activeInHierarchy() || pendingDestroy_) return;
    if (enabled) {
        if (!awakened_) {
            // Set before the call, so an Awake that toggles the component cannot run Awake a
            // second time.
            awakened_ = true;
            Awake();
        }
        // Awake may have disabled the component, or disabled and enabled it again, in which case
        // the nested call has already run OnEnable.
        if (enabled_ && !enableCalled_) {
            MarkEnabled(true);
            OnEnable();
            if (!started_ && world()) world()->NoteUnstarted(this);
        }
    } else if (enableCalled_) {
        // The mark is cleared and the routines stopped before OnDisable runs; delayed calls are
        // left pending.
        MarkEnabled(false);
        StopAllRoutines();
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && node_ && node_->activeInHierarchy();
}

bool Component::StartRoutine(const std::string& name, Routine routine) {
    if (!routine.Valid()) return false;
    if (!IsActiveAndEnabled()) {
        Log::Warning("routine \"" + name + "\" not started: " + (node_ ? node_->name() : std::string("?")) +
                     " is inactive");
        return false;
    }
    // Unnamed routines skip this, so several can run side by side.
    if (!name.empty()) StopRoutine(name);
    auto slot = std::make_unique<RoutineSlot>();
    slot->name = name;
    slot->routine = std::move(routine);
    // The slot lives on the heap, so this pointer survives routines_ growing when the routine
    // starts another one.
    RoutineSlot* raw = slot.get();
    routines_.push_back(std::move(slot));
    NoteRoutines();
    // Run up to the first wait now, as a freshly started routine does.
    ++steppingDepth_;
    raw->running = true;
    raw->routine.Begin();
    raw->running = false;
    // A routine that never waits is finished already; the caller still gets true.
    if (raw->routine.Done()) raw->stopped = true;
    --steppingDepth_;
    DropStopped();
    return true;
}

bool Component::StartRoutine(Routine routine) {
    return StartRoutine(std::string(), std::move(routine));
}

void Component::StopRoutine(const std::string& name) {
    if (name.empty()) return;
    for (auto& s : routines_)
        if (!s->stopped && s->name == name) s->stopped = true;
    DropStopped();
}

void Component::StopAllRoutines() {
    for (auto& s : routines_) s->stopped = true;
    DropStopped();
}

bool Component::IsRoutineRunning(const std::string& name) const {
    for (const auto& s : routines_)
        if (!s->stopped && s->name == name) return true;
    return false;
}

int Component::RunningRoutineCount() const {
    int n = 0;
    for (const auto& s : routines_)
        if (!s->stopped) ++n;
    return n;
}

// Erases stopped slots once the outermost step or start has ended. Until then StepRoutines relies
// on its indexes and StartRoutine on its raw pointer, so slots must stay in place.
void Component::DropStopped() {
    // A routine that is executing right now is only marked; its frame goes when it yields.
    if (steppingDepth_ > 0) return;
    routines_.erase(
        std::remove_if(routines_.begin(), routines_.end(),
                       [](const std::unique_ptr<RoutineSlot>& s) { return s->stopped && !s->running; }),
        routines_.end());
    NoteRoutines();
}

void Component::StepRoutines(Routine::Phase phase) {
    if (routines_.empty()) return;
    ++steppingDepth_;
    // Routines started during this step wait for the next one.
    size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        RoutineSlot* s = routines_[i].get();
        if (s->stopped) continue;
        s->running = true;
        bool done = s->routine.Step(phase);
        s->running = false;
        if (done) s->stopped = true;
        // The routine may have disabled the component or its node; the remaining ones must not run
        // then.
        if (!IsActiveAndEnabled()) break;
    }
    --steppingDepth_;
    DropStopped();
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    if (!fn) return;
    // Due at an absolute time: a delay of 2 requested at time 10 runs in the first step where the
    // time is at least 12.
    invokes_.push_back({name, Time::time + delay, std::move(fn), false});
    NoteRoutines();
}

// Only marks the calls; the next StepInvokes erases them, and IsInvoking ignores them meanwhile.
void Component::CancelInvoke(const std::string& name) {
    for (auto& c : invokes_)
        if (c.name == name) c.cancelled = true;
}

void Component::CancelInvoke() {
    for (auto& c : invokes_) c.cancelled = true;
}

bool Component::IsInvoking(const std::string& name) const {
    for (const auto& c : invokes_)
        if (!c.cancelled && c.name == name) return true;
    return false;
}

void Component::StepInvokes() {
    if (invokes_.empty()) return;
    // Take out the calls that are due, then run them: a call may invoke again.
    std::vector<InvokeCall> due;
    for (auto& c : invokes_) {
        if (!c.cancelled && Time::time >= c.at) {
            // Marked before the call is moved out: the flag stays behind for the erase below.
            c.cancelled = true;
            due.push_back(std::move(c));
        }
    }
    invokes_.erase(
        std::remove_if(invokes_.begin(), invokes_.end(), [](const InvokeCall& c) { return c.cancelled; }),
        invokes_.end());
    NoteRoutines();
    // Late calls run in order of due time: with 1.0 and 0.5 both due at 1.2, the 0.5 call goes
    // first. Equal times keep the order they were requested in.
    std::stable_sort(due.begin(), due.end(),
                     [](const InvokeCall& a, const InvokeCall& b) { return a.at < b.at; });
    for (auto& c : due) {
        // A call may destroy the component, which drops the calls after it.
        if (destroyed_ || pendingDestroy_) break;
        c.fn();
    }
}

}  // namespace engine
