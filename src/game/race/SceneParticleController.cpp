/*
 * Spawns pooled scene effects and hands each to its own routine, which plays it, waits and returns
 * it. PlayParticle and DelayRecycle share particleCount: one raises it, the other lowers it. Awake
 * has to find the pool first, otherwise requests are dropped.
 */
#include "game/race/SceneParticleController.h"

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/PoolManager.h"
#include "engine/SpawnPool.h"
#include "engine/World.h"
#include "game/services/QualitySetting.h"

namespace game {

void SceneParticleController::Awake() {
    Instance = this;
    if (engine::World* w = world()) particelPool = &w->pools().Get("SceneParticlePool");
}

void SceneParticleController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

DeviceQualityLevel SceneParticleController::QualityLevel() {
    return QualitySetting::deviceQualityLevel;
}

void SceneParticleController::PlayParticle(const std::string& particeName, const engine::Vec3& pos,
                                           engine::Node* parentTran, float delay) {
    if (QualityLevel() == DeviceQualityLevel::Low && particleCount >= kLowQualityMaxParticles) return;
    if (!particelPool) return;
    engine::Node* effect = particelPool->Spawn(particeName, parentTran ? parentTran : node());
    if (!effect) return;
    effect->SetPosition(pos);
    ++particleCount;
    // Each effect has its own timer; they are never restarted by name.
    StartRoutine(DelayRecycle(effect, delay));
}

engine::Routine SceneParticleController::DelayRecycle(engine::Node* effect, float delay) {
    if (delay > 0.f) co_await engine::WaitSeconds{delay};
    // The effect may have gone back to the pool during the wait, so it is checked before each use.
    if (particelPool->IsSpawned(effect)) {
        if (auto* ps = effect->GetComponent<engine::ParticleSystem>()) ps->Play(true);
    }
    co_await engine::WaitSeconds{delay + kPlaySeconds};
    if (particelPool->IsSpawned(effect)) particelPool->Despawn(effect);
    // Lowered even if the effect had already been despawned; otherwise the low-quality limit would
    // slowly fill up.
    --particleCount;
}

}  // namespace game
