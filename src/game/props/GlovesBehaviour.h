#pragma once
// GlovesBehaviour: boxing gloves on the owner's car for a while. They punch every other racing
// car they touch into a stun and knock traffic cars away. Not used up by a hit.

#include "game/props/BehaviourBase.h"

namespace game {

class GlovesBehaviour : public BehaviourBase {
  public:
    // The two gloves, jabbing while shown.
    engine::Node* leftGloveAnim = nullptr;
    engine::Node* rightGloveAnim = nullptr;
    // Seconds left (paused time not counted).
    float waitTime = 0.f;
    // The last traffic car touched.
    NormalCarControl* normalCar = nullptr;

    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Shows the gloves for `skillTime` seconds; a second call restarts the full time.
    void Show(float skillTime);
    // Takes the gloves away at once.
    void Hide();

  private:
    engine::Routine IERecycle();
    void PlayGloveAnims();
    void StopGloveAnims();
    // The punch burst on the side of the struck car.
    void PunchParticle(float struckXOffset) const;

    engine::Vec3 leftRest_{0.f};
    engine::Vec3 rightRest_{0.f};
    bool restKnown_ = false;
};

}  // namespace game
