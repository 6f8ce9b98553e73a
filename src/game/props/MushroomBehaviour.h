#pragma once
// MushroomBehaviour: the crushing reach of a car grown giant by a mushroom, carried on the car.
// Every other racing car it touches is stunned and traffic cars are blown away, until its own
// time ends (even if its owner has changed into the robot form meanwhile).

#include "game/props/BehaviourBase.h"

namespace game {

class MushroomBehaviour : public BehaviourBase {
  public:
    // Seconds left (paused time not counted).
    float waitTime = 0.f;
    // The last traffic car touched.
    NormalCarControl* normalCar = nullptr;

    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Crushes for `skillTime` seconds, then returns to the pool.
    void Launch(float skillTime);

  private:
    engine::Routine IERecycle();
};

}  // namespace game
