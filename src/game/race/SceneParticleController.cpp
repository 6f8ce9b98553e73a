#include "game/race/SceneParticleController.h"

#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/SpawnPool.h"
#include "engine/World.h"

namespace game {

void SceneParticleController::Awake() {
    Instance = this;
    if (engine::World* w = world()) particelPool = &w->pools().Get("SceneParticlePool");
}

void SceneParticleController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SceneParticleController::PlayParticle(const std::string& particeName, const engine::Vec3& pos,
                                           engine::Node* parentTran, float delay) {
    if (!particelPool) return;
    engine::Node* effect = particelPool->Spawn(particeName, parentTran ? parentTran : node());
    if (!effect) return;
    effect->SetPosition(pos);
    ++particleCount;
    StartRoutine(DelayRecycle(effect, delay));
}

engine::Routine SceneParticleController::DelayRecycle(engine::Node* effect, float delay) {
    co_await engine::WaitSeconds{delay};
    co_await engine::WaitSeconds{delay + 2.f};
    if (particelPool && particelPool->IsSpawned(effect)) particelPool->Despawn(effect);
    --particleCount;
}

}  // namespace game
