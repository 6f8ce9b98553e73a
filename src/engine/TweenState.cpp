#include "engine/TweenState.h"

#include <cmath>
#include <exception>
#include <limits>

#include "engine/Log.h"

namespace engine {
namespace {
// Frame times summed up land a hair short of a loop's end; this much short still counts as the end.
constexpr double kEndSlack = 1e-6;
}  // namespace

template <class F>
bool TweenState::Guarded(F&& fn, const char* what) {
    // No exception crosses a feature: a throwing callback ends its tween, the game goes on.
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Log::Error("tween \"" + id + "\" stopped by an exception in its " + what + ": " + e.what());
    } catch (...) {
        Log::Error("tween \"" + id + "\" stopped by an unknown exception in its " + what);
    }
    killed = true;
    return false;
}

void TweenState::Start() {
    started = true;
    if (!Guarded([this] { driver->Capture(); }, "start")) return;
    if (speedBased) {
        float speed = duration;
        if (speed <= 0.f)
            Log::Warning("tween \"" + id + "\" has a speed of zero or less; it jumps to its end");
        duration = speed > 0.f ? driver->Distance() / speed : 0.f;
    }
}

void TweenState::ApplyProgress(float linear) {
    float k = EaseProgress(ease, linear);
    if (!Guarded([this, k] { driver->Apply(k); }, "value setter")) return;
    // The setter may have killed this tween (a value callback that stops itself).
    if (!killed && onUpdate) Guarded(onUpdate, "update callback");
}

void TweenState::Advance(float dt) {
    if (killed || paused) return;
    if (!started) {
        delayElapsed += dt;
        if (delayElapsed < delay) return;
        dt = delayElapsed - delay;
        Start();
        if (killed) return;
    }
    elapsed += dt;
    double total =
        loops < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * loops;
    if (duration <= 0.f || elapsed + kEndSlack >= total) {
        Finish();
        return;
    }
    double loop = std::floor(elapsed / duration);
    float local = static_cast<float>((elapsed - loop * duration) / duration);
    bool backwards = loopType == LoopType::Yoyo && std::fmod(loop, 2.0) == 1.0;
    ApplyProgress(backwards ? 1.f - local : local);
}

void TweenState::Finish() {
    // The end of the last loop; an endless tween completes at the end of the loop it is in.
    double lastLoop = loops < 0 ? (duration > 0.f ? std::floor(elapsed / duration) : 0.0) : loops - 1;
    bool endsBackwards = loopType == LoopType::Yoyo && std::fmod(lastLoop, 2.0) == 1.0;
    float k = endsBackwards ? 0.f : 1.f;
    // Done from here on: a Kill or IsTweening from the callbacks sees a finished tween.
    killed = true;
    if (!Guarded([this, k] { driver->Apply(k); }, "value setter")) return;
    if (onUpdate && !Guarded(onUpdate, "update callback")) return;
    if (onComplete) Guarded(onComplete, "completion callback");
}

void TweenState::Kill(bool complete) {
    if (killed) return;
    if (!complete) {
        killed = true;
        return;
    }
    if (!started) {
        Start();
        if (killed) return;
    }
    Finish();
}

}  // namespace engine
