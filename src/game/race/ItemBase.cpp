/*
 * Gives road items their default behaviour: Init shows the node and looks up the pool once, while
 * the other hooks do nothing until overridden.
 */
#include "game/race/ItemBase.h"

#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/World.h"

namespace game {

void ItemBase::GetItem(PropControl* /*propCon*/) {}

void ItemBase::Init() {
    node()->SetActive(true);
    if (!pool) {
        if (engine::World* w = world()) pool = &w->pools().Get("ItemPool");
    }
}

void ItemBase::Reset() {}

void ItemBase::UseAbsorbAnim(engine::Node* /*target*/, float /*delay*/, float /*offsetZ*/) {}

}  // namespace game
