#pragma once
// BananaBehaviour: a banana peel dropped on the road where its owner was. Any other car that
// drives over it spins; the owner's own car is spared for its first 3 s on the road (paused time
// not counted). The peel is used up by the first car it trips.

#include "game/props/BehaviourBase.h"

namespace game {

class BananaBehaviour : public BehaviourBase {
  public:
    // Seconds of unpaused race time the owner's own car is spared.
    static constexpr float kOwnerSafeTime = 3.f;

    // The owner's car can slip on it too.
    bool isPlayerCanHit = false;

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    engine::Routine IEOwnerSafe();
};

}  // namespace game
