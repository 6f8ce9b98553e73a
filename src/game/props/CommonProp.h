#pragma once
// CommonProp: a fixed prop on the road; its id is the prop type it gives.

#include "game/props/PropsBase.h"

namespace game {

class CommonProp : public PropsBase {
  public:
    // The car takes the prop into its slot.
    void GetItem(PropControl* propCon) override;
};

}  // namespace game
