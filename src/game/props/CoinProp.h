#pragma once
// CoinProp: a coin on the road. The player's car banks its coins; an opponent driving through
// only takes it away from the player.

#include "game/props/PropsBase.h"

namespace game {

class CoinProp : public PropsBase {
  public:
    // Coin size: the big one plays the big coin sound.
    enum class CoinType { Big = 0, Small = 1 };

    CoinType coinType = CoinType::Small;

    // Scene particle at the car when a coin is taken.
    static constexpr const char* kTakenParticle = "FX_jinbi01_hg";
    // The particle is this far ahead of the car.
    static constexpr float kParticleAhead = 3.5f;

    void GetItem(PropControl* propCon) override;
};

}  // namespace game
