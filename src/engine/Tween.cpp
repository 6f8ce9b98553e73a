/*
 * Each call on a handle locks its weak reference for just that call and reads or writes the shared
 * tween state directly, so the manager meets a changed setting on its next step. A finished tween
 * behaves like an empty handle: setters still return the handle for chaining, and queries give
 * false or 0.
 */
#include "engine/Tween.h"

#include "engine/TweenState.h"

namespace engine {
namespace {
// The state behind a handle, or null once the tween is over.
std::shared_ptr<TweenState> Live(const std::weak_ptr<TweenState>& weak) {
    // A killed state can stay in the manager's lists until they are swept, so a successful lock
    // alone does not mean the tween still runs.
    auto s = weak.lock();
    return s && s->Alive() ? s : nullptr;
}
}  // namespace

Tween& Tween::SetEase(Ease ease) {
    if (auto s = Live(state_)) s->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // The comparison is false for NaN as well, so negative and NaN delays both become 0.
    if (auto s = Live(state_)) s->delay = seconds > 0.f ? seconds : 0.f;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (auto s = Live(state_)) s->id = std::move(id);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto s = Live(state_)) {
        // 0 plays once, like 1; any negative count means without end.
        s->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::SetLink(Node* node) {
    if (auto s = Live(state_)) s->link = node;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    if (auto s = Live(state_)) s->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    // Start() reads the flag once, to turn the speed into seconds, so later changes are refused.
    if (auto s = Live(state_); s && !s->started) s->speedBased = speedBased;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto s = Live(state_)) s->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto s = Live(state_)) s->onComplete = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    // The locked pointer keeps the state alive through its completion callback, even if that
    // callback makes the manager drop it.
    if (auto s = Live(state_)) s->Kill(complete);
}

void Tween::Pause() {
    if (auto s = Live(state_)) s->paused = true;
}

void Tween::Play() {
    if (auto s = Live(state_)) s->paused = false;
}

bool Tween::IsActive() const {
    return Live(state_) != nullptr;
}

bool Tween::IsPlaying() const {
    auto s = Live(state_);
    return s && !s->paused;
}

float Tween::Duration() const {
    auto s = Live(state_);
    // Until the start, duration still holds the speed: 10 units at speed 5 report 0 before it and
    // 2 seconds after.
    if (!s || (s->speedBased && !s->started)) return 0.f;
    return s->duration;
}

float Tween::Elapsed() const {
    auto s = Live(state_);
    return s ? static_cast<float>(s->elapsed) : 0.f;
}

}  // namespace engine
