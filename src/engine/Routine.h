#pragma once
// Routines: C++20 coroutines that a component owns and the loop steps once per frame.
//
//   Routine IEReset() { co_await WaitSeconds{2.f}; speed = 0; }
//   StartRoutine("IEReset", IEReset());
//
// A routine runs at once up to its first wait. Awaitables: NextFrame, WaitSeconds (game time),
// WaitRealSeconds, EndOfFrame, WaitUntil(predicate), and another Routine (runs it to its end).

#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

// Game seconds to wait; resumes on the first frame at or past the target time.
struct WaitSeconds {
    float seconds = 0.f;
};
// Real seconds to wait (unaffected by anything the game does with its own clock).
struct WaitRealSeconds {
    float seconds = 0.f;
};
// Resumes in the next frame's routine step.
struct NextFrame {};
// Resumes after the frame has been drawn, before objects are destroyed.
struct EndOfFrame {};
// Resumes in the first routine step in which the predicate holds.
struct WaitUntil {
    std::function<bool()> predicate;
};

class Routine {
  public:
    enum class WaitKind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, Until, Child };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        float resumeAt = 0.f;
        int frameSet = 0;
        std::function<bool()> predicate;
        std::coroutine_handle<promise_type> child;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(WaitRealSeconds w);
        std::suspend_always await_transform(WaitUntil w);

        struct ChildAwaiter {
            bool done;
            bool await_ready() const noexcept { return done; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(Routine&& child);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // True once the body has returned (or when there is no body).
    bool Done() const;
    bool Valid() const { return static_cast<bool>(handle_); }

    // Where the loop is when it steps routines.
    enum class Phase { Update, EndOfFrame };
    // Resumes the routine if its wait is over in this phase; returns true when it has finished.
    bool Step(Phase phase);
    // Runs the body up to its first wait (done by StartRoutine).
    void Begin();

  private:
    static bool StepHandle(Handle h, Phase phase);
    static bool Ready(promise_type& p, Phase phase);
    Handle handle_{};
};

}  // namespace engine
