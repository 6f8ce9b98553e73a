#pragma once
// MissileBehaviour: a homing missile. It follows the road, closing on its target's lane, and
// flies straight at the target once within 20 units. A targeted missile explodes only on its
// target and passes through other cars; one without a target explodes only on traffic. Missiles
// stop while the race is paused and give up 300 units down the road.

#include "game/props/BehaviourBase.h"

namespace game {

class MissileBehaviour : public BehaviourBase {
  public:
    // Lateral offset and distance along the road.
    float xOffset = 0.f;
    float moveLen = 0.f;
    // Speed (units per second), its gain per physics step and its cap.
    float speed = 1.f;
    float acceleration = 2.f;
    float maxSpeed = 200.f;
    bool isFlying = false;
    engine::Node* selfTrans = nullptr;
    // Road distance after which it gives up, and where it started.
    float maxLen = 300.f;
    float startLen = 0.f;
    // Straight distance to the target (−1 without one).
    float targetDistance = -1.f;
    CarMove* targetCarMove = nullptr;
    // The lane an untargeted missile runs down.
    float mOffset = 0.f;
    // Radius of the blast.
    float effectRadius = 5.f;
    // The last traffic car struck.
    NormalCarControl* normalCar = nullptr;

    // Within this straight distance of its target the missile stops following the road.
    static constexpr float kHomingDistance = 20.f;

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Fires the missile from road distance `pathLen`, offset `offset`, at `target` (may be null),
    // an untargeted one down lane `laneOffset`.
    void Launch(float pathLen, float offset, CarMove* target, float laneOffset);

  private:
    void Explode();
    // The target, while it is still on the road.
    CarMove* LiveTarget() const;
};

}  // namespace game
