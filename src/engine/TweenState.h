#pragma once
// TweenState: the bookkeeping of one tween, shared between the manager (which owns it) and the
// Tween handles (which only watch it).

#include <functional>
#include <memory>
#include <string>

#include "engine/Ease.h"
#include "engine/Tween.h"

namespace engine {

class Node;

// What a tween animates: reads its start value when the tween starts and applies eased progress.
class TweenDriver {
  public:
    virtual ~TweenDriver() = default;
    // Reads the start value.
    virtual void Capture() = 0;
    // Sets the value for eased progress `k` (0 start, 1 end; back and elastic curves go beyond).
    virtual void Apply(float k) = 0;
    // Distance from start to end, for speed-based tweens; valid after Capture().
    virtual float Distance() const = 0;
};

struct TweenState {
    std::unique_ptr<TweenDriver> driver;
    // The node the driver writes to (null for value tweens); killed with it.
    Node* target = nullptr;
    // A further node whose destruction kills the tween.
    Node* link = nullptr;
    std::string id;
    // Seconds per loop; for speed-based tweens the speed until the tween starts.
    float duration = 0.f;
    float delay = 0.f;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool speedBased = false;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    bool started = false;
    bool paused = false;
    bool killed = false;
    float delayElapsed = 0.f;
    // Seconds since the delay ended, kept in double so endless loops do not drift.
    double elapsed = 0.0;

    bool Alive() const { return !killed; }
    bool TiedTo(const Node* n) const { return n && (target == n || link == n); }

    // Reads the start value once the delay is over.
    void Start();
    // Advances by `dt` seconds; applies the value and calls back; completes after the last loop.
    void Advance(float dt);
    // Kills the tween; with `complete` it first jumps to the end value and calls its completion.
    void Kill(bool complete);

  private:
    void ApplyProgress(float linear);
    void Finish();
    template <class F>
    bool Guarded(F&& fn, const char* what);
};

}  // namespace engine
