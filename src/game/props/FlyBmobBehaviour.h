#pragma once
// FlyBmobBehaviour: one bomb of an air strike. It flies in a straight line from behind its
// owner to a point on the road ahead and blows up there, striking every running car nearby but
// its owner. A paused race holds the bomb where it is: only race time moves it on.

#include "game/props/BehaviourBase.h"

namespace game {

class FlyBmobBehaviour : public BehaviourBase {
  public:
    bool isFlying = false;
    // Where the flight starts and ends (world points).
    engine::Vec3 startPos{0.f};
    engine::Vec3 endPos{0.f};
    // Seconds of the flight, the game time it started and the race time flown so far.
    float flyTime = 1.f;
    float startTime = 0.f;
    float flownTime = 0.f;
    // Radius of the blast.
    float effectRadius = 20.f;
    // The last traffic car struck.
    NormalCarControl* normalCar = nullptr;

    void FixedUpdate() override;

    // Starts the flight from `startPos` to `endPos`.
    void Launch(const engine::Vec3& start, const engine::Vec3& end);
    // The blast at the bomb's position.
    void Explore();
};

}  // namespace game
