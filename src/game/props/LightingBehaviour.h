#pragma once
// LightingBehaviour: the lightning bolt seen rising from the car that called the strike. The
// strike itself is the power-up controller's; this is only the picture.

#include "game/props/BehaviourBase.h"

namespace game {

class LightingBehaviour : public BehaviourBase {
  public:
    // Local height the bolt rises to, and the seconds it takes.
    static constexpr float kRiseHeight = 15.f;
    static constexpr float kRiseTime = 0.5f;

    // Raises the bolt at constant speed, then returns it to the pool.
    void Show();
};

}  // namespace game
