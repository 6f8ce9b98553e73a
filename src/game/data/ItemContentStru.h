#pragma once
// One item of an item group: which template to spawn from "ItemPool" and where, relative to the
// start of its group. Parsed from the `Content` cells of the item-group table.

#include <string>

#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

// Authoring category of a road item (kept for the level tools; the parser leaves it unset).
enum class EditItemType { PickupProp = 0, RoadProp = 1, Obstacle = 2, Traffic = 3, Other = 4 };

struct ItemContentStru {
    int id = 0;
    std::string editName;
    // Template name in the "ItemPool" pool.
    std::string prefabName;
    EditItemType itemType = EditItemType::PickupProp;
    // x: lateral offset from the road centre; z: distance from the start of the group.
    engine::Vec3 pos{0.f};
    engine::Quat rotate{1.f, 0.f, 0.f, 0.f};
    engine::Vec3 scale{1.f};
    // Free text read by the pickup kind (tutorial step, prop box id and prop).
    std::string otherInfo;
    // Absolute distance along the road, set when the group is laid.
    float pathZ = 0.f;
    // The group's node, set when the group is laid (not owned).
    engine::Node* parent = nullptr;
    // The spawned object while it exists (not owned).
    engine::Node* selfTrans = nullptr;
    // The spawned object is a traffic car.
    bool isCar = false;
};

}  // namespace game
