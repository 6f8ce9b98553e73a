#pragma once
// RandomProp: a prop box. A car driving through takes a prop (a fixed one, or one drawn from the
// prop rates); the box shows again 3 s of racing later and can be taken by any car.

#include "game/props/PropsBase.h"

namespace game {

class CarParticleControl;

class RandomProp : public PropsBase {
  public:
    // The particle player of the last car that took the box.
    CarParticleControl* carParticleCon = nullptr;
    // The prop the box always gives; 0 = drawn at random.
    int propId = 0;

    // Seconds of unpaused racing before a taken box shows again.
    static constexpr float kResetSeconds = 3.f;
    // Seconds the pick-up particle plays on the car.
    static constexpr float kParticleSeconds = 2.f;

    // Shows the box and its trigger and stops a pending reset.
    void Init() override;
    void GetItem(PropControl* propCon) override;

    // The box can be taken now (its children are shown).
    bool IsReady() const;

  private:
    void ShowChildren(bool show);
    engine::Routine IEReset();
};

}  // namespace game
