/*
 * Attaches pooled effects to one car and hands them back when they end. Init fetches the pool and,
 * after a short delay, has hidden trails and sparks fitted to the wheels, which the show and hide
 * methods then merely toggle. Timed or open-ended effects go through PlayParticle, which records
 * each in particleTable until StopParticle, called directly or by a timer routine, erases the
 * entry and returns the node. An entry in that table means the type is taken, so entry and node
 * must come and go together.
 */
#include "game/race/CarParticleControl.h"

#include <string>

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/PoolManager.h"
#include "engine/SpawnPool.h"
#include "engine/World.h"
#include "game/profile/IDTool.h"
#include "game/race/CarManager.h"
#include "game/race/CarMove.h"
#include "game/race/PlayerWheelsRotation.h"

namespace game {

const char* CarParticleName(CarParticleType type) {
    switch (type) {
        case CarParticleType::SpeedUp:
            return "FX_wudijiasu01_hg";
        case CarParticleType::Shield:
            return "FX_hudun02";
        case CarParticleType::Magnet:
            return "FX_citie01_hg";
        case CarParticleType::Lighting:
            return "FX_shandian01_hg";
        case CarParticleType::Vertigo:
            return "FX_xuanyun01_hg";
        case CarParticleType::Mushroom:
            return "FX_bianda01_hg";
        case CarParticleType::ShapeSpeedUp:
            return "FX_pelorjiasu01_hg";
        case CarParticleType::RandomProp:
            return "FX_chidaoju01_hg";
        case CarParticleType::Attack:
            return "FX_pelorgongji_hg";
        case CarParticleType::AttackBoBi:
            return "FX_bobibianshen01";
        case CarParticleType::AttackExplode:
            return "FX_baozha01_hg";
    }
    return "";
}

// The effect is stopped and hidden even when there is no pool to take it. The IsSpawned check
// keeps a node that has already gone back from being despawned a second time.
void CarParticleControl::ReturnToPool(engine::Node* effect) {
    if (!effect) return;
    if (auto* ps = effect->GetComponent<engine::ParticleSystem>()) ps->Stop(true);
    effect->SetActive(false);
    if (carParticlePool && carParticlePool->IsSpawned(effect)) carParticlePool->Despawn(effect);
}

void CarParticleControl::ReturnRunParticles() {
    for (engine::Node* n : traceList) ReturnToPool(n);
    for (engine::Node* n : sparkList) ReturnToPool(n);
    traceList.clear();
    sparkList.clear();
    isShowRunEffect = false;
}

void CarParticleControl::Init() {
    if (engine::World* w = world()) carParticlePool = &w->pools().Get("CarParticlePool");
    if (!carMove) carMove = GetComponent<CarMove>();
    if (carMove) carId = carMove->carId;
    for (auto& [type, effect] : particleTable) ReturnToPool(effect);
    particleTable.clear();
    // Stop timers are named by type number, "IEStopParticle0" to "IEStopParticle10". One left
    // running would cut short an effect of the same type started after this reset. The bound
    // relies on AttackExplode staying the last enumerator.
    for (int t = 0; t <= static_cast<int>(CarParticleType::AttackExplode); ++t)
        StopRoutine("IEStopParticle" + std::to_string(t));
    // Cancelling first leaves one pending fitting however often Init runs in a row.
    CancelInvoke("LoadCarRunParticle");
    Invoke("LoadCarRunParticle", kRunParticleDelay, [this]() { LoadCarRunParticle(); });
}

void CarParticleControl::LoadCarRunParticle() {
    ReturnRunParticles();
    if (!carParticlePool || !carMove || !carMove->carTransform) return;
    engine::Node* body = carMove->carTransform;
    const std::vector<PlayerWheelsRotation*> wheels =
        body->GetComponentsInChildren<PlayerWheelsRotation>(true);
    // With any other wheel count both lists stay empty, so the show and hide calls find nothing to
    // toggle.
    if (wheels.size() != 4) return;
    const int modelType = IDTool::GetModelType(carId);
    // Types 1 to 5 map to entries 0 to 4: type 3 reads entry 2, (0, -0.8, -0.4). Any other type
    // gets no offset instead of an out-of-range read.
    const engine::Vec3 offset = modelType >= 1 && modelType <= 5
                                    ? effectOfsetVec[static_cast<size_t>(modelType - 1)]
                                    : engine::Vec3(0.f);
    for (PlayerWheelsRotation* wheel : wheels) {
        // The wheel's world position is converted to the body's space before the offset is added,
        // so the offset turns with the car.
        const engine::Vec3 at = body->InverseTransformPoint(wheel->node()->position()) + offset;
        for (auto [name, list] :
             {std::pair{kTraceParticle, &traceList}, std::pair{kSparkParticle, &sparkList}}) {
            engine::Node* effect = carParticlePool->Spawn(name, body);
            if (!effect) continue;
            effect->SetLocalPosition(at);
            // Trails and sparks play whenever they are shown.
            effect->SetActive(false);
            list->push_back(effect);
        }
    }
}

// A repeat while the type is still in the table is ignored outright: it neither restarts the
// effect nor extends its running timer.
void CarParticleControl::PlayParticle(CarParticleType type, bool autoStop, float waitTime) {
    if (particleTable.count(type)) return;
    // An effect may be requested before the car was initialised, so the pool is fetched on demand;
    // without a world it stays null and nothing plays.
    if (!carParticlePool) Init();
    if (!carParticlePool) return;
    engine::Node* effect = carParticlePool->Spawn(CarParticleName(type), node());
    if (!effect) return;
    effect->SetLocalScale(node()->localScale());
    engine::Vec3 at =
        CarManager::Instance ? CarManager::Instance->carBackOffset : engine::Vec3(0.f, 0.f, -1.8f);
    const int modelType = IDTool::GetModelType(carId);
    // Model types 2 and 5 carry this effect 4.5 units higher; with the fallback offset, y goes
    // from 0 to 4.5.
    if (type == CarParticleType::ShapeSpeedUp && (modelType == 2 || modelType == 5)) at.y += 4.5f;
    effect->SetLocalPosition(at);
    effect->SetLocalRotation(engine::math::Identity());
    if (auto* ps = effect->GetComponent<engine::ParticleSystem>()) ps->Play(true);
    particleTable[type] = effect;
    if (autoStop) {
        StartRoutine("IEStopParticle" + std::to_string(static_cast<int>(type)),
                     IEStopParticle(type, waitTime));
    }
}

engine::Routine CarParticleControl::IEStopParticle(CarParticleType type, float waitTime) {
    co_await engine::WaitSeconds{waitTime};
    StopParticle(type);
}

// A type with no entry is ignored, so a second stop in a row does nothing.
void CarParticleControl::StopParticle(CarParticleType type) {
    auto it = particleTable.find(type);
    if (it == particleTable.end()) return;
    engine::Node* effect = it->second;
    particleTable.erase(it);
    ReturnToPool(effect);
}

// Without fitted trails the call returns before setting isShowRunEffect, so the flag is not raised
// for a car that has nothing to show.
void CarParticleControl::ShowTrace() {
    if (traceList.empty()) return;
    for (engine::Node* n : traceList)
        if (n) n->SetActive(true);
    isShowRunEffect = true;
}

void CarParticleControl::HideTrace() {
    for (engine::Node* n : traceList)
        if (n) n->SetActive(false);
    isShowRunEffect = false;
}

// Sparks leave isShowRunEffect alone; that flag follows the trails.
void CarParticleControl::ShowSpark() {
    for (engine::Node* n : sparkList)
        if (n) n->SetActive(true);
}

void CarParticleControl::HideSpark() {
    for (engine::Node* n : sparkList)
        if (n) n->SetActive(false);
}

}  // namespace game
