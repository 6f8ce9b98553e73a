#pragma once
// TurtleShellBehaviour: a shell fired down its lane. It speeds up to its top speed, never changes
// lane, and blows up on the first car it meets (racing or traffic), or vanishes 400 units down
// the road. A paused race holds it where it is.

#include "game/props/BehaviourBase.h"

namespace game {

class TurtleShellBehaviour : public BehaviourBase {
  public:
    // Green shells fly alone, red ones in threes.
    enum class ShellType { Green = 0, Red = 1 };

    // The slowest top speed a shell flies at (units per second): a shell fired while the rubber
    // band holds its owner at a cap near 0 still reaches the end of its run and goes back to
    // the pool.
    static constexpr float kMinTopSpeed = 40.f;

    ShellType shellType = ShellType::Green;
    // Lateral offset, distance along the road, speed (units per second).
    float xOffset = 0.f;
    float moveLen = 0.f;
    float speed = 1.f;
    // The spinning shell model.
    engine::Node* shellTrans = nullptr;
    bool isFlying = false;
    engine::Node* selfTrans = nullptr;
    // Road distance after which it vanishes, where it started, its top speed and its gain per
    // physics step.
    float maxLen = 400.f;
    float startLen = 0.f;
    float maxSpeed = 0.f;
    float acceleration = 2.f;
    // The last traffic car struck.
    NormalCarControl* normalCar = nullptr;

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Fires the shell from road distance `pathLen` at offset `offset`, speeding up to `topSpeed`
    // (at least kMinTopSpeed, so that every shell ends its run).
    void Launch(float pathLen, float offset, float topSpeed);

    // The prop type the shell's tips name.
    PropType TipType() const;
};

}  // namespace game
