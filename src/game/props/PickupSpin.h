#pragma once
// PickupSpin: turns a pickup's look about its vertical axis and bobs it up and down, so coins,
// eggs and boxes catch the eye on the road. Only the node it sits on moves; the pickup's trigger
// (a sibling) stays where the road put it. Stops while the game is paused.

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class PickupSpin : public engine::Component {
  public:
    // Turn rate about the node's up axis, degrees per second.
    float degreesPerSecond = 180.f;
    // Height of the bob above and below the rest position, units (0: no bob).
    float bobHeight = 0.f;
    // Seconds of one bob up and down.
    float bobSeconds = 1.6f;

    // The angle about the up axis now, degrees in [0, 360).
    float angle() const { return angle_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    void Apply();

    engine::Vec3 rest_{0.f};
    engine::Quat restRotation_{1.f, 0.f, 0.f, 0.f};
    float angle_ = 0.f;
    float bobTime_ = 0.f;
};

}  // namespace game
