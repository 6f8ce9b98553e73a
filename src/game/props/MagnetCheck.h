#pragma once
// MagnetCheck: the player car's magnet collector. Pickups entering its box are pulled to just in
// front of the car, where the car's own trigger collects them.

#include "engine/Component.h"

namespace engine {
class Collider;
}

namespace game {

class MagnetCheck : public engine::Component {
  public:
    // Box size of the collector.
    enum class MagnetType { Normal = 0, Big = 1 };

    // The collector's box (on this node).
    engine::Collider* mCollider = nullptr;
    MagnetType magnetType = MagnetType::Normal;

    void Awake() override;
    // A pickup's trigger entered the box: pull the pickup in.
    void OnTriggerEnter(engine::Collider& other) override;
    // Normal: a 20 × 5 × 20 box; Big: 30 × 5 × 30.
    void SetMagnetType(MagnetType type);
};

}  // namespace game
