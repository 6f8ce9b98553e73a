#pragma once
// PropsBase: a pickup the player's magnet can pull in (coins, eggs, prop boxes, fixed props,
// speed pads). A collected pickup hides and stays where it is until it is recycled behind the
// player.

#include "engine/Math.h"
#include "game/race/ItemBase.h"

namespace game {

class PropsBase : public ItemBase {
  public:
    // The magnet may pull this pickup.
    bool isCanBeAbsorb = true;

    // Hides the pickup if it is shown.
    void GetItem(PropControl* propCon) override;
    // Shows the pickup and forgets a pull that was cut short.
    void Init() override;
    // Starts the pull towards `target` after `delay` seconds, if the pickup is shown and may be
    // pulled. `offsetZ` has no effect.
    void UseAbsorbAnim(engine::Node* target, float delay, float offsetZ) override;

    // Where the pull ends, from the magnet's position: in front of the car, a little up.
    static constexpr engine::Vec3 kAbsorbOffset{0.f, 1.5f, 2.f};
    // The pull ends this close to its end point, or after this many seconds.
    static constexpr float kAbsorbArriveDistance = 0.8f;
    static constexpr float kAbsorbMaxSeconds = 0.3f;
    // Share of the remaining distance covered per second of the pull.
    static constexpr float kAbsorbRate = 10.f;

  protected:
    // The pickup is shown (its node is active).
    bool IsShown() const;
    // Hides the pickup; it stays spawned until recycled.
    void Hide();

  private:
    engine::Routine UseAbsorb(engine::Node* target, float delay);
};

}  // namespace game
