#pragma once
// PlayerWheelsRotation: spins one wheel with its car's speed and turns it with the steering tilt.

#include <limits>

#include "engine/Component.h"

namespace engine {
class Node;
}

namespace game {

class CarMove;

class PlayerWheelsRotation : public engine::Component {
  public:
    // The car above this wheel (found on the first step when not set).
    CarMove* runCar = nullptr;
    // Share of the car's steering tilt the wheel takes.
    float rotateYPercent = 1.f;
    // Steering follow rate, per second.
    float rotateDeltaY = 10.f;
    // Spin in degrees per unit of distance driven.
    float rotateDeltaX = 100.f;
    // The wheel's own node.
    engine::Node* mTran = nullptr;
    // Current wheel angles, degrees.
    float rotateX = 0.f;
    float rotateY = 0.f;

    void Awake() override;
    void FixedUpdate() override;

  private:
    // The angles last given to the node (NaN: none yet).
    float appliedX_ = std::numeric_limits<float>::quiet_NaN();
    float appliedY_ = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace game
