#pragma once
// Tweens: values animated over time with easing, ids, delays and loops.
//
// The world steps every tween once per frame, after the routines. A tween created before that
// step plays its first dt in the same frame; one created by a tween callback starts next frame.
// Tweens keep running on inactive nodes; destroying the node they animate (or are linked to)
// kills them without completion.
//
// PauseAll holds the tweens that exist at that moment; tweens created afterwards run, so a box
// shown while the race is paused still animates in. ResumeAll lets every paused tween go on.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {

class Node;
class TweenDriver;
struct TweenState;

class TweenManager {
  public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Moves the node's world position to `to` over `duration` seconds.
    Tween Move(Node* node, const Vec3& to, float duration);
    // Moves the node's local position.
    Tween MoveLocal(Node* node, const Vec3& to, float duration);
    // Scales the node's local scale.
    Tween Scale(Node* node, const Vec3& to, float duration);
    Tween Scale(Node* node, float to, float duration) { return Scale(node, Vec3(to), duration); }
    // Turns the node's world Euler angles (degrees) to `to`, each angle the shorter way round.
    Tween Rotate(Node* node, const Vec3& eulerTo, float duration);
    // Turns the node's local Euler angles.
    Tween RotateLocal(Node* node, const Vec3& eulerTo, float duration);
    // Fades an alpha through its getter and setter.
    Tween Fade(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    // Animates any float, 3D vector or colour property through its getter and setter.
    Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    Tween To(std::function<Vec3()> get, std::function<void(const Vec3&)> set, const Vec3& to, float duration);
    Tween To(std::function<Vec4()> get, std::function<void(const Vec4&)> set, const Vec4& to, float duration);
    // Runs a value from `from` to `to`, handing each new value to `onValue`.
    Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
    Tween Value(const Vec3& from, const Vec3& to, float duration, std::function<void(const Vec3&)> onValue);

    // Kills every tween with this id, optionally completing it; returns how many there were.
    int Kill(std::string_view id, bool complete = false);
    // Kills every tween that animates or is linked to `target`.
    int KillTweensOf(const Node* target, bool complete = false);
    // Kills the tweens of a node that is being destroyed, without completion (called by World).
    void KillTarget(Node* target);
    // Kills every tween, optionally completing them first (completions may start new tweens).
    void KillAll(bool complete);
    // Whether a tween with this id (or on this node) is running or paused.
    bool IsTweening(std::string_view id) const;
    bool IsTweening(const Node* target) const;
    // Holds every tween that exists now; see the note above.
    void PauseAll();
    // Lets every paused tween go on.
    void ResumeAll();
    // Tweens running or paused.
    int ActiveCount() const;

    // Advances every tween by `dt` game seconds (or `realDt` real seconds for unscaled ones).
    void Update(float dt, float realDt);

  private:
    Tween Add(std::unique_ptr<TweenDriver> driver, Node* target, float duration);
    template <class F>
    void ForEachAlive(F&& f) const;
    // Kills every live tween that `match` selects; returns how many.
    template <class Match>
    int KillWhere(Match&& match, bool complete);
    void DropKilled();

    std::vector<std::shared_ptr<TweenState>> tweens_;
    // Created by callbacks during Update; joined at its end.
    std::vector<std::shared_ptr<TweenState>> added_;
    bool updating_ = false;
};

}  // namespace engine
