#pragma once
// WeaponModels: the weapons of "ItemPool" (peel, fire ball, air-strike bomb, gloves, lightning
// bolt, mine, missile, the giant car's reach, green and red shells). Contact weapons carry a
// trigger on their root; blast weapons need none. Every part sits on the "Ignore Raycast" layer,
// so the opponents' look-ahead rays and the blasts' car queries never see a weapon.

#include <string_view>

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

class WeaponModels {
  public:
    // Registers every weapon of Names.h with the prefab registry.
    static void Register();
    // Builds the weapon `name`; null for a name that is no weapon.
    static engine::Node* Build(engine::World& world, std::string_view name);
};

}  // namespace game
