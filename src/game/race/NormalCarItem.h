#pragma once
// NormalCarItem: a traffic car as an item of the road layout. It is placed on the road, drives
// straight at the speed configured on its model, and pays coins when the player blows it away.

#include "game/race/ItemBase.h"

namespace game {

class CarMove;

class NormalCarItem : public ItemBase {
  public:
    // The car's movement.
    CarMove* carMove = nullptr;
    // Coins paid when the player blows the car away.
    int addCoin = 0;

    // Reads the coins of the item's PropConfigData row (none for id 0).
    void Init() override;
    // Touching a traffic car is handled by the cars' contact rules.
    void GetItem(PropControl* propCon) override;
    // Puts the car on the road at `moveLen` / `xOffset` and starts it.
    void InitNormalCarPos(float moveLen, float xOffset);
    // Pays the car's coins to the player and drops them at the car.
    void AddCoinByID();
};

}  // namespace game
