#pragma once
// NormalCarControl: marks a traffic car for the weapons and keeps its movement at hand.

#include "engine/Component.h"

namespace game {

class CarMove;

class NormalCarControl : public engine::Component {
  public:
    // The traffic car's movement.
    CarMove* carMove = nullptr;

    void Awake() override;
};

}  // namespace game
