/*
 * Runs coroutine bodies in slices: a co_await stores in the promise what the body waits for, and
 * later steps test that record and resume the body once it is met. A routine awaited by another
 * hangs from its parent's promise, so a step walks down to the innermost child and tests only that
 * one. Begin has to come before the first Step if the body is to start at once.
 */
#include "engine/Routine.h"

#include "engine/Log.h"
#include "engine/Time.h"

#include <exception>

namespace engine {

// Once this returns, the coroutine stands at its final suspend point, so done() is true and a
// parent waiting on it carries on as after a normal end.
void Routine::promise_type::unhandled_exception() {
    // No exception crosses a feature: log it and let the routine end here.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown exception");
    }
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = WaitKind::NextFrame;
    frameSet = Time::frameCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    wait = WaitKind::EndOfFrame;
    frameSet = Time::frameCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
    wait = WaitKind::Seconds;
    frameSet = Time::frameCount;
    // A wait of 2 set at time 10 gives a target of 12: a frame at 11.98 leaves the routine
    // waiting, one at 12.01 resumes it.
    resumeAt = Time::time + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) {
    wait = WaitKind::RealSeconds;
    frameSet = Time::frameCount;
    resumeAt = Time::realtimeSinceStartup + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = WaitKind::Until;
    frameSet = Time::frameCount;
    predicate = std::move(w.predicate);
    return {};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& childRoutine) {
    if (!childRoutine.handle_) return {true};
    // The child starts at once, like a routine started on its own.
    childRoutine.handle_.resume();
    if (childRoutine.handle_.done()) return {true};
    // The handle is taken out of the awaited Routine, whose destructor would otherwise destroy the
    // child while the parent still waits on it.
    child = std::exchange(childRoutine.handle_, {});
    wait = WaitKind::Child;
    return {false};
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) {
            Routine old(std::exchange(handle_, {}));
        }
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (!handle_) return;
    // Destroy any chain of children first.
    Handle h = handle_;
    while (h) {
        // The promise lives inside the coroutine frame, so the child handle must be read before
        // destroy() frees it.
        Handle next = h.promise().child;
        h.promise().child = {};
        h.destroy();
        h = next;
    }
}

bool Routine::Done() const {
    return !handle_ || handle_.done();
}

void Routine::Begin() {
    if (handle_ && !handle_.done()) handle_.resume();
}

bool Routine::Ready(promise_type& p, Phase phase) {
    switch (p.wait) {
        case WaitKind::None:
            return phase == Phase::Update;
        case WaitKind::NextFrame:
            return phase == Phase::Update && Time::frameCount > p.frameSet;
        case WaitKind::Seconds:
            // The frame check makes even a wait of 0 seconds last until a later frame.
            return phase == Phase::Update && Time::frameCount > p.frameSet && Time::time >= p.resumeAt;
        case WaitKind::RealSeconds:
            return phase == Phase::Update && Time::frameCount > p.frameSet &&
                   Time::realtimeSinceStartup >= p.resumeAt;
        case WaitKind::EndOfFrame:
            return phase == Phase::EndOfFrame;
        case WaitKind::Until:
            return phase == Phase::Update && (!p.predicate || p.predicate());
        case WaitKind::Child:
            return false;
    }
    return false;
}

bool Routine::StepHandle(Handle h, Phase phase) {
    promise_type& p = h.promise();
    if (p.wait == WaitKind::Child) {
        if (!StepHandle(p.child, phase)) return false;
        p.child.destroy();
        p.child = {};
        p.wait = WaitKind::None;
        // The parent goes on in the same step its child finished in.
        h.resume();
        return h.done();
    }
    if (!Ready(p, phase)) return false;
    // Cleared before resuming, because the body runs on to its next co_await, which stores a new
    // wait and perhaps a new predicate here.
    p.wait = WaitKind::None;
    p.predicate = nullptr;
    h.resume();
    return h.done();
}

bool Routine::Step(Phase phase) {
    if (!handle_ || handle_.done()) return true;
    return StepHandle(handle_, phase);
}

}  // namespace engine
