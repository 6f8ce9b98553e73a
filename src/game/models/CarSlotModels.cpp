/*
 * Assembles the scene object that carries a racing car, in a player and an opponent variant.
 * Register stores one builder for each variant under its name, and both lead to Build, which adds
 * the shared trigger, body and components first and then the control that fits the driver. Only
 * the player's slot gets the magnet collector, which starts switched off.
 */
#include "game/models/CarSlotModels.h"

#include <string>

#include "engine/Layers.h"
#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/Rigidbody.h"
#include "engine/World.h"
#include "game/models/ModelParts.h"
#include "game/props/MagnetCheck.h"
#include "game/props/PropControl.h"
#include "game/race/CarMove.h"
#include "game/race/CarParticleControl.h"
#include "game/race/OpponenetCarControl.h"
#include "game/race/PlayerCarControl.h"

namespace game {

using engine::Vec3;

namespace {

// The racing car's trigger, around the body that sits 1.8 units behind the slot's origin.
constexpr Vec3 kCarBoxCenter{0.f, 1.f, -1.8f};
// Taken as full edge lengths around the centre, the box runs from -4.3 to 0.7 in z and from 0 to 2
// in y, so it stands on the slot's ground level.
constexpr Vec3 kCarBoxSize{3.2f, 2.f, 5.f};
// The magnet collector's normal box.
constexpr Vec3 kMagnetBoxSize{20.f, 5.f, 20.f};

}  // namespace

engine::Node* CarSlotModels::Build(engine::World& world, bool isPlayer) {
    engine::Node* slot = modelparts::Root(world, isPlayer ? kPlayerCar : kOpponentCar);
    slot->SetTag(std::string(modelparts::kItemCar));
    slot->SetLayer(modelparts::ItemCarLayer());
    modelparts::Box(slot, kCarBoxCenter, kCarBoxSize, true);
    auto* body = slot->AddComponent<engine::Rigidbody>();
    // A kinematic body is not pushed by forces or collisions, which leaves the slot's position to
    // code.
    body->isKinematic = true;
    body->useGravity = false;
    auto* move = slot->AddComponent<CarMove>();
    move->carType = isPlayer ? CarMove::CarType::PlayerCar : CarMove::CarType::OpponentCar;
    move->isPlayer = isPlayer;
    auto* props = slot->AddComponent<PropControl>();
    props->isPlayer = isPlayer;
    slot->AddComponent<CarParticleControl>();
    if (isPlayer) {
        slot->AddComponent<PlayerCarControl>();
        // The collector is switched on by the magnet; its box must not block the opponents' rays.
        engine::Node* magnet = modelparts::Part(slot, "MagnetCheck", kCarBoxCenter);
        // The child gets its own layer here, apart from the ItemCar layer set on the slot.
        magnet->SetLayer(engine::Layers::kIgnoreRaycastLayer);
        modelparts::Box(magnet, Vec3(0.f), kMagnetBoxSize, true);
        magnet->AddComponent<MagnetCheck>();
        magnet->SetActive(false);
    } else {
        slot->AddComponent<OpponenetCarControl>();
    }
    return slot;
}

void CarSlotModels::Register() {
    engine::PrefabRegistry& registry = engine::PrefabRegistry::Instance();
    // The registry hands a builder only the world, so each lambda fixes the isPlayer choice for
    // its name.
    registry.Register(std::string(kPlayerCar), [](engine::World& w) { return Build(w, true); });
    registry.Register(std::string(kOpponentCar), [](engine::World& w) { return Build(w, false); });
}

}  // namespace game
