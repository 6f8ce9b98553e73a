#pragma once
// DropItemManage: the race's short on-screen messages and flying coins (lap number, a car
// eliminated, coins flying to the coin counter).

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class DropItemManage : public engine::Component {
  public:
    // The manager of the running race; null when no race scene is up.
    static inline DropItemManage* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Flies `count` coins from the world point `worldPos` to the HUD's coin counter.
    virtual void DropCoin(const engine::Vec3& worldPos, int count);
    // Announces that the car of model `playerID` has been eliminated.
    virtual void ShowWeedOut(int playerID);
    // Shows the lap number.
    virtual void ShowCircleCount(int count);
};

}  // namespace game
