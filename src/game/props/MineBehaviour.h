#pragma once
// MineBehaviour: a mortar shell. It rises 50 units above where it was dropped while following its
// owner along the road, then falls onto the road 50 units ahead of the owner's current position
// and blows up there. Its blast strikes every racing car in reach, its owner's included.

#include "game/props/BehaviourBase.h"

namespace game {

class MineBehaviour : public BehaviourBase {
  public:
    // Lateral offset it lands on, and the distance along the road it follows.
    float xOffset = 0.f;
    float moveLen = 0.f;
    // Rise and fall speed, units per second.
    float upSpeed = 100.f;
    // The car it follows (its owner's).
    CarMove* targetCarMove = nullptr;
    bool isFlying = false;
    bool isFlyingUp = false;
    engine::Node* selfTrans = nullptr;
    engine::Vec3 targetPos{0.f};
    // Top of the climb, and the road's height where it lands.
    float maxHeight = 0.f;
    float roadHeight = 0.f;
    // Radius of the blast.
    float effectRadius = 20.f;
    // The last traffic car struck.
    NormalCarControl* normalCar = nullptr;

    // Units ahead of the followed car where the shell lands, and the climb above the drop point.
    static constexpr float kLandAhead = 50.f;
    static constexpr float kClimb = 50.f;

    void Awake() override;
    void FixedUpdate() override;

    // Starts the climb at road distance `pathLen` and offset `offset`, following `target`.
    void Launch(float pathLen, float offset, CarMove* target);

  private:
    void Explode();
    void ShowChildren(bool show);
};

}  // namespace game
