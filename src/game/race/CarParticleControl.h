#pragma once
// CarParticleControl: the effects a car carries (shield bubble, stun stars, ...) and its wheel
// trails and drift sparks. Effects come from the "CarParticlePool" pool, one per type at a time.

#include <array>
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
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
    // Offset of the trails and sparks from each wheel, by model type − 1.
    std::array<engine::Vec3, 5> effectOfsetVec{
        engine::Vec3(0.f, -0.56f, -0.28f), engine::Vec3(0.f, -0.45f, -0.2f), engine::Vec3(0.f, -0.8f, -0.4f),
        engine::Vec3(0.f, -0.7f, -0.35f), engine::Vec3(0.f, 0.f, 0.f)};

    // Objects of the wheel trails and sparks.
    static constexpr const char* kTraceParticle = "FX_taihen01";
    static constexpr const char* kSparkParticle = "FX_huohua02";
    // Seconds after Init (the car's start) at which the trails and sparks are fitted.
    static constexpr float kRunParticleDelay = 0.1f;

    // Takes the pool and starts with no effects (any left from before go back to the pool);
    // the trails and sparks are fitted 0.1 s later.
    void Init();
    // Fits one trail and one spark, hidden, to each wheel of a four-wheeled car body.
    void LoadCarRunParticle();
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
    void ReturnToPool(engine::Node* effect);
    void ReturnRunParticles();
};

}  // namespace game
