#pragma once
// Tweens: values animated over time with easing, ids, delays and loops.

namespace engine {

class Node;

class TweenManager {
  public:
    // Advances every running tween.
    void Update(float dt, float realDt);
    // Kills the tweens that animate `target` (called when the node is destroyed).
    void KillTarget(Node* target);
    // Kills every tween, optionally completing them first.
    void KillAll(bool complete);
};

}  // namespace engine
