#pragma once
// RoadItemModels: the road item templates of "ItemPool": coins, colour eggs, prop boxes, fixed
// props, speed pads, tutorial triggers, obstacles and traffic cars. Each carries its trigger,
// tagged "Item", on a child; traffic cars and obstacles also carry a car's trigger, tagged and
// layered "ItemCar", on the root.

#include <string_view>

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

class RoadItemModels {
  public:
    // Registers every item template of Names.h with the prefab registry.
    static void Register();
    // Builds the template `name`; null for a name that is no item template.
    static engine::Node* Build(engine::World& world, std::string_view name);
    // True for the templates that drive on the road (traffic cars and parked obstacles).
    static bool IsCar(std::string_view name);
};

}  // namespace game
