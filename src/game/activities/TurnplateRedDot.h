#pragma once
// TurnplateRedDot: keeps the main menu's wheel badge in step with the wheel's schedule while the
// wheel box is closed (a closed box runs no countdown), so the badge lights when the wait for the
// next spin is over. A node of the menu scene, made by the wheel box when it is created.

#include "engine/Component.h"

namespace game {

class TurnplateRedDot : public engine::Component {
  public:
    // Seconds between two looks at the schedule.
    static constexpr float kCheckEvery = 1.f;

    void Update() override;
    void OnApplicationPause(bool paused) override;

  private:
    void Refresh();
    float sinceCheck_ = kCheckEvery;
};

}  // namespace game
