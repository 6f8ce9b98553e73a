#pragma once
// SpeedUpProp: a speed pad. Every car driving over it gets a one-second boost; it is never used up.

#include "game/props/PropsBase.h"

namespace game {

class SpeedUpProp : public PropsBase {
  public:
    // Seconds of the boost a pad gives.
    static constexpr float kBoostSeconds = 1.f;

    void GetItem(PropControl* propCon) override;
};

}  // namespace game
