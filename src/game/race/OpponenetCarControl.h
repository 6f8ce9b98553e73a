#pragma once
// OpponenetCarControl: a computer-driven opponent beside its CarMove. Every fourth physics step
// it looks ahead for cars to dodge, and every few seconds it changes lane at random.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

class CarMove;
class CarParticleControl;
class CarPropState;

class OpponenetCarControl : public engine::Component {
  public:
    // Log each lane decision.
    bool isDebug = false;
    engine::Node* selfTrans = nullptr;
    CarMove* carMove = nullptr;
    CarPropState* propCon = nullptr;
    CarParticleControl* carParticleCon = nullptr;
    // Height of the ray origins above the car's position.
    engine::Vec3 rayCheckUpOffset{0.f, 0.8f, 0.f};
    // Physics steps since the last look ahead.
    int checkForwarCount = 0;

    void FixedUpdate() override;

    // Finds the car's parts, readies the power-ups and particles, starts the lane changes and
    // the car.
    void Init();
    // Moves 2–4 units to a side that is free (a random one when both are).
    void ChangeOffsetRand();

  private:
    engine::Routine IEChangeOffsetRand();
};

}  // namespace game
