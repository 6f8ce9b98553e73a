#include "game/props/PropControl.h"

#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/World.h"
#include "game/race/CarMove.h"
#include "game/race/CarParticleControl.h"

namespace game {

void PropControl::Init() {
    if (engine::World* w = world()) itemPool = &w->pools().Get("ItemPool");
    carMove = GetComponent<CarMove>();
    carParticleControl = GetComponent<CarParticleControl>();
    if (isPlayer) magnetCheckGO = node()->Find("MagnetCheck");
}

void PropControl::UsePropByType(PropType /*propType*/) {
    // The effects of the props are applied by the power-up effects, which build on this class.
}

}  // namespace game
