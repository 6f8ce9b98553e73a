#pragma once
// HeroCarModels: the five heroes' car-and-driver models and their robot forms
// ("CharactersPool"). A car model is built the way the power-ups look it up: a child named after
// the model holding the driver, a body node named model name + "che", and four wheels under
// the body whose names contain "lun".

#include <string_view>

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

class HeroCarModels {
  public:
    // Registers every hero car and robot form of Names.h with the prefab registry.
    static void Register();
    // Builds the car-and-driver model `name`; null for a name that is no hero car.
    static engine::Node* BuildCar(engine::World& world, std::string_view name);
    // Builds the robot form `name`; null for a name that is no robot form.
    static engine::Node* BuildRobot(engine::World& world, std::string_view name);
};

}  // namespace game
