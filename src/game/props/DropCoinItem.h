#pragma once
// DropCoinItem: a coin on the HUD layer that flies from where a coin was taken to the coin
// counter, then goes back to "DropItemPool".

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

class DropCoinItem : public engine::Component {
  public:
    // The coin's count text (child "Count"), hidden while it flies.
    engine::Node* countGO = nullptr;

    // The coin counter on the HUD layer.
    static constexpr engine::Vec3 kCoinBarPos{186.f, 213.f, 0.f};
    // Seconds of the spread and of the flight to the counter.
    static constexpr float kSpreadSeconds = 0.6f;
    static constexpr float kFlySeconds = 0.6f;

    void Awake() override;
    // Spreads out a little, flies to the counter and returns to the pool.
    void ShowOneAndMoveToBar();
};

}  // namespace game
