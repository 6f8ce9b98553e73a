#pragma once
// ItemBase: the base of everything laid on the road that a car can drive into (pickups,
// obstacles, traffic cars). The item's trigger, tagged "Item", sits on a child of the node that
// carries the ItemBase.

#include "engine/Component.h"

namespace engine {
class Node;
class SpawnPool;
}  // namespace engine

namespace game {

class PropControl;

class ItemBase : public engine::Component {
  public:
    // Item id, configured per template (a PropConfigData row for coins and traffic cars, the
    // prop type for fixed props).
    int id = 0;
    // The pool the item came from ("ItemPool").
    engine::SpawnPool* pool = nullptr;
    // A magnet is pulling the item.
    bool isUseAbsorbing = false;

    // A car touched the item (`propCon` is null at the end of a magnet pull).
    virtual void GetItem(PropControl* propCon);
    // Called right after the item is spawned on the road: shows it and takes the pool.
    virtual void Init();
    // Puts the item back to its first state.
    virtual void Reset();
    // Pulls the item towards a magnet at `target` (only pickups follow a magnet).
    virtual void UseAbsorbAnim(engine::Node* target, float delay, float offsetZ);
};

}  // namespace game
