#pragma once
// FireBallBehaviour: fire balls circling the owner's car for a while. Every other racing car
// they touch loses half its speed; traffic cars are blown away. Not used up by a hit.

#include <vector>

#include "game/props/BehaviourBase.h"

namespace game {

class FireBallBehaviour : public BehaviourBase {
  public:
    // Degrees the fire balls orbit per frame.
    float rotateSpeed = 6.f;
    // The orbiting fire balls (children of the weapon).
    std::vector<engine::Node*> fireTransList;
    engine::Node* selfTrans = nullptr;
    // Seconds left (paused time not counted).
    float waitTime = 0.f;
    // The last traffic car touched.
    NormalCarControl* normalCar = nullptr;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Shows the fire balls for `skillTime` seconds; a second call restarts the full time.
    void Show(float skillTime);
    // Takes the fire balls away at once.
    void Hide();

  private:
    engine::Routine IERecycle();
};

}  // namespace game
