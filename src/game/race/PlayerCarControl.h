#pragma once
// PlayerCarControl: the player's car beside its CarMove. It starts the car, announces the laps
// and tells the HUD how far through the race the player is. Steering comes from the HUD's
// buttons, which set the car's turn inputs.

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/data/PropType.h"

namespace game {

class CarMove;
class CarParticleControl;
class CarPropState;

class PlayerCarControl : public engine::Component {
  public:
    // The player's car of the running race; null when no race scene is up.
    static inline PlayerCarControl* Instance = nullptr;

    CarMove* carMove = nullptr;
    CarPropState* propCon = nullptr;
    CarParticleControl* carParticleCon = nullptr;
    // Configured on the car for trying props out; the race does not read it.
    PropType testProp = PropType::SpeedUp;
    // Not read by the race.
    engine::Vec3 prePos{0.f};
    engine::Vec3 curPos{0.f};
    // The last lap number announced.
    int preCircleCount = 1;

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    // Finds the car's parts, readies the power-ups and particles and starts the car.
    void Init();
    // Race progress for the HUD's bar: −1 in Weedout, the share of the current lap in WuJing,
    // otherwise the share of the race distance (not clamped: above 1 past the finish).
    float GetPathPercent() const;
};

}  // namespace game
