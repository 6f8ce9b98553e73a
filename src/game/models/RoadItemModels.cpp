#include "game/models/RoadItemModels.h"

#include <string>

#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/Rigidbody.h"
#include "engine/World.h"
#include "game/data/Names.h"
#include "game/models/ModelParts.h"
#include "game/models/looks/PickupLook.h"
#include "game/models/looks/TrafficCarLook.h"
#include "game/props/CoinProp.h"
#include "game/props/ColorEggProp.h"
#include "game/props/CommonProp.h"
#include "game/props/GuideItem.h"
#include "game/props/RandomProp.h"
#include "game/props/SpeedUpProp.h"
#include "game/race/CarMove.h"
#include "game/race/NormalCarControl.h"
#include "game/race/NormalCarItem.h"

namespace game {

using engine::Vec3;

namespace {

// A vehicle on the road: its box (length along the road, width, height), its cruising speed
// (units per second; 0 for an obstacle parked on the road) and whether it rolls on wheels.
struct VehicleShape {
    std::string_view name;
    float length;
    float width;
    float height;
    float cruise;
    bool wheels;
};

constexpr VehicleShape kVehicles[] = {
    {"NormalCar1", 4.4f, 2.6f, 1.6f, 18.f, true},    {"NormalCar2", 4.6f, 2.7f, 1.5f, 20.f, true},
    {"NormalCar3", 4.2f, 2.5f, 1.6f, 22.f, true},    {"NormalCar4", 4.8f, 2.8f, 1.5f, 24.f, true},
    {"NormalCar5", 4.0f, 2.4f, 1.7f, 16.f, true},    {"NormalNPCCar1", 6.0f, 3.0f, 2.6f, 17.f, true},
    {"NormalNPCCar2", 7.5f, 3.2f, 3.2f, 15.f, true}, {"NormalNPCCar3", 6.5f, 3.0f, 2.8f, 19.f, true},
    {"NormalNPCCar4", 8.5f, 3.3f, 3.4f, 15.f, true}, {"RoadBarrier", 1.2f, 6.f, 1.2f, 0.f, false},
    {"CargoCrates", 3.f, 3.f, 2.5f, 0.f, false},
};

// A pickup's trigger box (size, standing on the road).
struct PickupShape {
    std::string_view name;
    Vec3 size;
};

constexpr PickupShape kPickups[] = {
    {"CoinSmall", {2.f, 2.f, 2.f}},      {"CoinBig", {3.f, 3.f, 3.f}},
    {"ColorEgg", {2.f, 2.5f, 2.f}},      {"RandomPropBox", {3.f, 3.f, 3.f}},
    {"PropShapeShift", {3.f, 3.f, 3.f}}, {"PropMissile", {3.f, 3.f, 3.f}},
    {"PropMushroom", {3.f, 3.f, 3.f}},   {"PropGreenShell", {3.f, 3.f, 3.f}},
    {"PropLighting", {3.f, 3.f, 3.f}},   {"PropSpeedAdd", {3.f, 3.f, 3.f}},
    {"SpeedPad", {7.f, 1.f, 8.f}},       {"GuideItem", {40.f, 6.f, 2.f}},
};

// Traffic picks up speed gently when bumped and settles back to its cruise.
constexpr float kTrafficAcceleration = 0.2f;
// A bumped obstacle slides only a few metres.
constexpr float kObstacleAcceleration = 1.f;

const VehicleShape* FindVehicle(std::string_view name) {
    for (const VehicleShape& v : kVehicles)
        if (v.name == name) return &v;
    return nullptr;
}

const PickupShape* FindPickup(std::string_view name) {
    for (const PickupShape& p : kPickups)
        if (p.name == name) return &p;
    return nullptr;
}

// The item's trigger on a child, which the racing cars' power-up controllers react to.
void ItemTrigger(engine::Node* root, const Vec3& size) {
    engine::Node* trigger = modelparts::Part(root, "Item");
    trigger->SetTag(std::string(modelparts::kItem));
    modelparts::Box(trigger, Vec3(0.f, size.y * 0.5f, 0.f), size, true);
}

engine::Node* BuildVehicle(engine::World& world, const VehicleShape& v, int itemId) {
    engine::Node* root = modelparts::Root(world, v.name);
    root->SetTag(std::string(modelparts::kItemCar));
    root->SetLayer(modelparts::ItemCarLayer());
    const Vec3 size(v.width, v.height, v.length);
    modelparts::Box(root, Vec3(0.f, v.height * 0.5f, 0.f), size, true);
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* move = root->AddComponent<CarMove>();
    move->carType = CarMove::CarType::NormalCar;
    move->speed = v.cruise;
    move->maxSpeed = v.cruise;
    move->origMaxSpeed = v.cruise;
    move->acceleration = v.cruise > 0.f ? kTrafficAcceleration : kObstacleAcceleration;
    auto* item = root->AddComponent<NormalCarItem>();
    item->id = itemId;
    root->AddComponent<NormalCarControl>();
    ItemTrigger(root, size * 0.9f);
    engine::Node* shell = modelparts::Part(root, std::string(v.name) + "che");
    if (v.wheels) {
        const float half = v.length * 0.5f;
        modelparts::Wheels(shell, std::string(v.name), v.width * 0.45f, half * 0.7f, -half * 0.7f, 0.45f);
    }
    looks::TrafficCarLook::Dress(*shell, v.name, size);
    return root;
}

// The pickup component the template carries, by the template's name.
ItemBase* AddPickup(engine::Node* root, std::string_view name) {
    if (name == "CoinSmall" || name == "CoinBig") {
        auto* coin = root->AddComponent<CoinProp>();
        coin->coinType = name == "CoinBig" ? CoinProp::CoinType::Big : CoinProp::CoinType::Small;
        return coin;
    }
    if (name == "ColorEgg") return root->AddComponent<ColorEggProp>();
    if (name == "RandomPropBox") return root->AddComponent<RandomProp>();
    if (name == "SpeedPad") {
        // A pad is part of the road: the magnet leaves it where it is.
        auto* pad = root->AddComponent<SpeedUpProp>();
        pad->isCanBeAbsorb = false;
        return pad;
    }
    if (name == "GuideItem") return root->AddComponent<GuideItem>();
    if (name.starts_with("Prop")) return root->AddComponent<CommonProp>();
    return root->AddComponent<ItemBase>();
}

engine::Node* BuildPickup(engine::World& world, const PickupShape& p, int itemId) {
    engine::Node* root = modelparts::Root(world, p.name);
    ItemBase* item = AddPickup(root, p.name);
    item->id = itemId;
    // The visible part is a child of its own, so a prop box can hide it and its trigger and
    // still stand on the road.
    modelparts::Part(root, "Box", Vec3(0.f, p.size.y * 0.5f, 0.f));
    ItemTrigger(root, p.size);
    looks::PickupLook::Dress(*root, p.name);
    return root;
}

}  // namespace

bool RoadItemModels::IsCar(std::string_view name) {
    return FindVehicle(name) != nullptr;
}

engine::Node* RoadItemModels::Build(engine::World& world, std::string_view name) {
    const names::ItemTemplate* entry = names::FindItemTemplate(name);
    if (!entry) return nullptr;
    if (const VehicleShape* v = FindVehicle(name)) return BuildVehicle(world, *v, entry->itemId);
    if (const PickupShape* p = FindPickup(name)) return BuildPickup(world, *p, entry->itemId);
    return nullptr;
}

void RoadItemModels::Register() {
    engine::PrefabRegistry& registry = engine::PrefabRegistry::Instance();
    for (const names::ItemTemplate& t : names::kItemTemplates) {
        const std::string_view name = t.name;
        registry.Register(std::string(name), [name](engine::World& w) { return Build(w, name); });
    }
}

}  // namespace game
