#pragma once
// SceneParticleController: short-lived effects placed in the race scene (crash bursts, coin
// sparkles, explosions), taken from "SceneParticlePool" and returned after they have played. On
// low-quality devices at most 13 are alive at once.

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/services/DeviceQualityLevel.h"

namespace engine {
class Node;
class SpawnPool;
}  // namespace engine

namespace game {

class SceneParticleController : public engine::Component {
  public:
    // The controller of the running race; null when no race scene is up.
    static inline SceneParticleController* Instance = nullptr;

    // Most scene effects alive at once on a low-quality device.
    static constexpr int kLowQualityMaxParticles = 13;
    // Seconds an effect plays after its delay, beyond the delay again.
    static constexpr float kPlaySeconds = 2.f;

    // The pool the effects come from ("SceneParticlePool").
    engine::SpawnPool* particelPool = nullptr;
    // Effects alive now.
    int particleCount = 0;

    void Awake() override;
    void OnDestroy() override;

    // Plays the effect `particeName` at world point `pos`, attached to `parentTran` (this node
    // when null), `delay` seconds from now; it goes back to the pool 2 × delay + 2 s after.
    void PlayParticle(const std::string& particeName, const engine::Vec3& pos, engine::Node* parentTran,
                      float delay);

    // The device's quality tier (decided at start-up).
    static DeviceQualityLevel QualityLevel();

  private:
    engine::Routine DelayRecycle(engine::Node* effect, float delay);
};

}  // namespace game
