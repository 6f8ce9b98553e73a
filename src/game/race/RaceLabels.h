#pragma once
// RaceLabels: the race's announcements over the road (coins flying to the counter, a car
// eliminated, the lap number). The race's label manager (DropItemManage, a layer up) registers
// itself as Current while it is up.

#include "engine/Math.h"

namespace game {

class RaceLabels {
  public:
    // The labels of the race on screen; null when none is up.
    static inline RaceLabels* Current = nullptr;

    virtual ~RaceLabels() = default;
    // Flies `count` coins from the world point `worldPos` to the HUD's coin counter.
    virtual void DropCoin(const engine::Vec3& worldPos, int count) = 0;
    // Announces that the car of model `playerID` has been eliminated.
    virtual void ShowWeedOut(int playerID) = 0;
    // Shows the lap number.
    virtual void ShowCircleCount(int count) = 0;
};

}  // namespace game
