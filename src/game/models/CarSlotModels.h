#pragma once
// CarSlotModels: the car objects of the race scene into which the race controller spawns each
// racing car's body and robot form. A slot holds the car's movement, power-up controller,
// particle player and control, and the car's trigger (tagged and layered "ItemCar"); the
// player's slot also holds the magnet collector "MagnetCheck".

#include <string_view>

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

class CarSlotModels {
  public:
    // Names of the two slot templates in the prefab registry.
    static constexpr std::string_view kPlayerCar = "PlayerCar";
    static constexpr std::string_view kOpponentCar = "OpponentCar";

    // Registers both slot templates.
    static void Register();
    // Builds the player's slot or an opponent's slot.
    static engine::Node* Build(engine::World& world, bool isPlayer);
};

}  // namespace game
