#pragma once
// ColorEggProp: a colour egg, the currency of the prize-exchange activity. It shows on the road
// only while that activity runs (and not in the review build), each with the activity's chance.

#include "game/props/PropsBase.h"

namespace game {

class ColorEggProp : public PropsBase {
  public:
    // Shows the egg when the activity allows it, otherwise hides it at once.
    void Init() override;
    // Any car, or the end of a magnet pull: the egg is counted for the player.
    void GetItem(PropControl* propCon) override;

    // Whether an egg may show now (the draw against the chance included).
    static bool RollVisible();
};

}  // namespace game
