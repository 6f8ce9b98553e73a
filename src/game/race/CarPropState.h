#pragma once
// CarPropState: what a car's power-up controller tells the car and the race about it: who drives
// the car, which effects run on it, the prop it holds, and its two models (car and robot). The
// car's movement, its camera and the race read these; the power-up controller (PropControl, one
// layer up) owns and drives them.

#include "engine/Component.h"
#include "game/data/PropType.h"

namespace engine {
class Node;
}

namespace game {

class CarPropState : public engine::Component {
  public:
    // True only on the player's car.
    bool isPlayer = false;

    // Effects on the car and their remaining seconds (the controller keeps the others).
    bool isSpeedUp = false;
    float speedUpTime = 0.f;
    bool isSpeedAdd = false;
    float speedAddTime = 0.f;
    bool isShield = false;
    float shieldTime = 0.f;
    bool isMushroom = false;
    float mushroomTime = 0.f;
    // Robot form and its remaining seconds.
    bool isShapeShift = false;
    float shapeShftTime = 0.f;
    // The held prop (a PropType value); 0 = none.
    int curHavePropId = 0;

    // The car model and the robot model, set by the race controller.
    engine::Node* carTrans = nullptr;
    engine::Node* shapeShiftTrans = nullptr;

    // Finds the car's parts and the weapon pool.
    virtual void Init() = 0;
    // Applies a prop to this car (the held prop is left as it is).
    virtual void UsePropByType(PropType propType) = 0;
};

}  // namespace game
