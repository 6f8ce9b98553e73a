#pragma once
// Tween: a handle to a running tween with chainable settings.
//
//   Tweens::Scale(star, 1.f, 0.3f).SetEase(Ease::InOutBack).SetId("StarEffectTween");
//
// The handle never dangles: once the tween has completed or been killed, every setter does nothing
// and IsActive() is false. Settings are meant to be made right after creation; the start value is
// read when the delay is over, so a move started now goes from wherever the node is then.

#include <functional>
#include <memory>
#include <string>

#include "engine/Ease.h"

namespace engine {

class Node;
struct TweenState;

// How a tween with several loops repeats: from the start again, or back and forth.
enum class LoopType { Restart, Yoyo };

class Tween {
  public:
    // An empty handle: inactive, setters do nothing.
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    // The easing curve (OutQuad unless set).
    Tween& SetEase(Ease ease);
    // Seconds to wait before the first loop.
    Tween& SetDelay(float seconds);
    // The name that Kill(id) and IsTweening(id) look for; several tweens may share one.
    Tween& SetId(std::string id);
    // Plays `loops` times in all (−1: without end); Yoyo plays every second loop backwards, so an
    // even count ends on the start value.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Ties the tween to a node: destroying the node kills the tween without completing it. Move,
    // scale and rotate tweens are tied to the node they animate already; a value tween that writes
    // into a component should be linked to the component's node.
    Tween& SetLink(Node* node);
    // Runs on real (unscaled) time instead of game time.
    Tween& SetUnscaledTime(bool unscaled = true);
    // Reads the duration given at creation as a speed in units (or degrees) per second.
    Tween& SetSpeedBased(bool speedBased = true);
    // Called after every change of the animated value.
    Tween& OnUpdate(std::function<void()> fn);
    // Called once, after the last loop (or when killed with completion).
    Tween& OnComplete(std::function<void()> fn);

    // Stops the tween; with `complete` it jumps to its end value and calls its completion first.
    void Kill(bool complete = false);
    // Holds the tween where it is; Play() lets it go on.
    void Pause();
    void Play();

    // Neither completed nor killed yet (paused tweens are active).
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // Seconds of one loop (for speed-based tweens, known once started); 0 when inactive.
    float Duration() const;
    // Seconds played since the delay ended, all loops together; 0 when inactive.
    float Elapsed() const;

  private:
    std::weak_ptr<TweenState> state_;
};

}  // namespace engine
