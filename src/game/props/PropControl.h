#pragma once
// PropControl: a racing car's power-up controller. It holds the car's single prop and the flags
// of the effects running on the car, which car movement reads for its speed cap and for who
// wins a collision.

#include "engine/Component.h"
#include "game/props/PropType.h"

namespace engine {
class Node;
class SpawnPool;
}  // namespace engine

namespace game {

class CarMove;
class CarParticleControl;
class ItemBase;

class PropControl : public engine::Component {
  public:
    // True only on the player's car.
    bool isPlayer = false;
    // The car's movement and particle player, found by Init.
    CarMove* carMove = nullptr;
    CarParticleControl* carParticleControl = nullptr;
    // The player car's magnet collector (child "MagnetCheck").
    engine::Node* magnetCheckGO = nullptr;
    // The pool weapons come from ("ItemPool").
    engine::SpawnPool* itemPool = nullptr;
    // The last pickup touched.
    ItemBase* item = nullptr;

    // Effects on the car and their remaining seconds.
    bool isSpeedUp = false;
    float speedUpTime = 0.f;
    bool isSpeedAdd = false;
    float speedAddTime = 0.f;
    bool isMagnet = false;
    float magnetTime = 0.f;
    bool isShield = false;
    float shieldTime = 0.f;
    bool isFireBall = false;
    bool isGlove = false;
    bool isMushroom = false;
    float mushroomTime = 0.f;
    float cuttleFishTime = 0.f;
    // Protection after a hit and its countdown.
    bool isInvincible = false;
    float invincibleTime = 2.6f;
    // Alpha of the blink after a hit.
    float colorA = 1.f;
    // The car body node (model name + "che").
    engine::Node* cheTran = nullptr;
    // The car model and the robot model, set by the race controller.
    engine::Node* carTrans = nullptr;
    engine::Node* shapeShiftTrans = nullptr;
    // Robot form and its remaining seconds.
    bool isShapeShift = false;
    float shapeShftTime = 0.f;
    // The held prop (a PropType value); 0 = none.
    int curHavePropId = 0;

    // Finds the car's parts and the weapon pool.
    void Init();
    // Applies a prop to this car (the held prop is left as it is).
    void UsePropByType(PropType propType);
};

}  // namespace game
