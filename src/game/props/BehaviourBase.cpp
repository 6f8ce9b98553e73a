/*
 * Gives props their shared handling of pooling, car contacts, feedback and movement along the
 * road. Init ties a prop to its owner and to the "ItemPool", and later calls depend on both: the
 * owner decides who is spared and who gets tips, sounds and coins, and the pool decides how
 * Recycle puts the node away. A contact is first sorted into racing car or traffic car, then the
 * hit is applied. Singletons such as the sound manager are checked for null, so their effects are
 * skipped when they do not exist.
 */
#include "game/props/BehaviourBase.h"

#include "engine/Collider.h"
#include "engine/Layers.h"
#include "engine/Node.h"
#include "engine/Physics.h"
#include "engine/PoolManager.h"
#include "engine/SpawnPool.h"
#include "engine/World.h"
#include "game/props/PropControl.h"
#include "game/props/PropTips.h"
#include "game/race/CarMove.h"
#include "game/race/CarTags.h"
#include "game/race/GameData.h"
#include "game/race/NormalCarControl.h"
#include "game/race/NormalCarItem.h"
#include "game/race/SceneParticleController.h"
#include "game/track/RoadPathManager.h"

namespace game {

void BehaviourBase::Init(PropControl* owner) {
    if (engine::World* w = world()) itemPool = &w->pools().Get("ItemPool");
    selfPropControl = owner;
    // Pooled nodes are reused, so the car hit during an earlier use must be forgotten.
    propControl = nullptr;
}

void BehaviourBase::Recycle() {
    engine::Node* self = node();
    if (itemPool && itemPool->IsSpawned(self)) {
        itemPool->Despawn(self);
        return;
    }
    engine::World* w = world();
    if (w && w->pools().PoolOf(self)) {
        w->pools().Despawn(self);
    } else {
        // Not pooled (built on its own): out of play all the same.
        self->SetActive(false);
    }
}

PropControl* BehaviourBase::RacingCarOf(const engine::Collider& other) {
    engine::Node* n = other.node();
    // Racing and traffic cars share this tag; the component looked up next tells them apart, so
    // null can also mean a car of the other kind.
    if (!n || !n->CompareTag(modelparts::kItemCar)) return nullptr;
    return n->GetComponent<PropControl>();
}

NormalCarControl* BehaviourBase::TrafficCarOf(const engine::Collider& other) {
    engine::Node* n = other.node();
    if (!n || !n->CompareTag(modelparts::kItemCar)) return nullptr;
    return n->GetComponent<NormalCarControl>();
}

std::vector<engine::Collider*> BehaviourBase::CarsInBlast(const engine::Vec3& center, float radius) {
    // A layer mask has one bit per layer: layer 8, for instance, becomes 256.
    const int mask = 1 << modelparts::ItemCarLayer();
    std::vector<engine::Collider*> cars;
    for (engine::Collider* c : engine::Physics::OverlapSphere(center, radius, mask))
        if (c && c->node() && c->node()->CompareTag(modelparts::kItemCar)) cars.push_back(c);
    return cars;
}

bool BehaviourBase::OwnerIsPlayer() const {
    return selfPropControl && selfPropControl->isPlayer;
}

CarMove* BehaviourBase::OwnerCar() const {
    return selfPropControl ? selfPropControl->carMove : nullptr;
}

void BehaviourBase::BlowUpTraffic(NormalCarControl& traffic) const {
    // A traffic car without a CarMove is left alone entirely, so it earns no coins either.
    CarMove* car = traffic.carMove ? traffic.carMove : traffic.GetComponent<CarMove>();
    if (!car) return;
    car->ExplodeCar();
    if (OwnerIsPlayer()) {
        if (auto* item = traffic.GetComponent<NormalCarItem>()) item->AddCoinByID();
    }
}

void BehaviourBase::AttackerTip(PropType type) const {
    if (OwnerIsPlayer() && PropTips::Instance) PropTips::Instance->ShowHit(type);
}

NormalCarControl* BehaviourBase::CarriedContact(const engine::Collider& other, void (PropControl::*hit)(),
                                                PropType type) {
    if (PropControl* car = RacingCarOf(other)) {
        // The owner's own car passes through its prop unharmed, with no tip shown.
        if (car == selfPropControl) return nullptr;
        propControl = car;
        (car->*hit)();
        AttackerTip(type);
        return nullptr;
    }
    NormalCarControl* traffic = TrafficCarOf(other);
    if (traffic) {
        if (OwnerIsPlayer()) PlaySound(AudioManger::SoundName::CarCrashFly);
        BlowUpTraffic(*traffic);
    }
    // Non-null only for a traffic car. Null does not mean nothing happened, since a racing car has
    // already been hit by then.
    return traffic;
}

void BehaviourBase::PlaySound(AudioManger::SoundName name) {
    if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(name);
}

void BehaviourBase::SceneParticle(const std::string& name, const engine::Vec3& pos, engine::Node* parent) {
    if (SceneParticleController::Instance)
        SceneParticleController::Instance->PlayParticle(name, pos, parent, 0.f);
}

// Relies on activeSelf ignoring parents: it stays true when only a parent was switched off.
bool BehaviourBase::LeftWithCarrier() const {
    // Our own return deactivates this node itself; a car leaving the race deactivates a parent.
    return node()->activeSelf() && itemPool && itemPool->IsSpawned(node());
}

bool BehaviourBase::Paused() {
    return GameData::Instance && GameData::Instance->IsPause();
}

void BehaviourBase::FollowRoad(engine::Node& trans, const RoadPathManager& road, float len, float xOffset,
                               float turnRate, float dt) {
    const engine::Vec3 pos = road.GetPointByLen(len, xOffset);
    // The road's direction is estimated from a second point 1 unit further on at the same offset.
    const engine::Vec3 along = road.GetPointByLen(len + 1.f, xOffset) - pos;
    // Position snaps to the road while the heading only eases towards it: a turnRate of 5 and a dt
    // of 0.02 cover a tenth of the difference.
    const engine::Vec3 forward =
        engine::math::Lerp(trans.forward(), engine::math::Normalized(along), turnRate * dt);
    trans.SetPositionAndRotation(pos, engine::math::LookRotation(forward));
}

}  // namespace game
