#pragma once
// CarParticleControl: the effects a car carries (shield bubble, stun stars, ...) and its wheel
// trails and drift sparks. Effects come from the "CarParticlePool" pool, one per type at a time.

#include <map>
#include <vector>

#include "engine/Component.h"
#include "game/race/CarParticleType.h"

namespace engine {
class Node;
class SpawnPool;
}  // namespace engine

namespace game {

class CarMove;

class CarParticleControl : public engine::Component {
  public:
    // The pool the effects come from ("CarParticlePool").
    engine::SpawnPool* carParticlePool = nullptr;
    // The live effect object of each type.
    std::map<CarParticleType, engine::Node*> particleTable;
    // The car this controller belongs to.
    CarMove* carMove = nullptr;
    // Model id of the car.
    int carId = 0;
    // The four wheel trails and the four sparks, when the car has them.
    std::vector<engine::Node*> traceList;
    std::vector<engine::Node*> sparkList;
    // The trails are showing.
    bool isShowRunEffect = false;

    // Takes the pool and starts with no effects.
    void Init();
    // Plays an effect of `type` on the car unless one already plays; with `autoStop` it ends
    // after `waitTime` seconds.
    void PlayParticle(CarParticleType type, bool autoStop, float waitTime);
    // Ends the effect of `type` and returns it to the pool.
    void StopParticle(CarParticleType type);
    // Shows or hides the four wheel trails.
    void ShowTrace();
    void HideTrace();
    // Shows or hides the four drift sparks.
    void ShowSpark();
    void HideSpark();

  private:
    engine::Routine IEStopParticle(CarParticleType type, float waitTime);
};

}  // namespace game
