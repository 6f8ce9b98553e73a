/*
 * Caches the car layer's index and defines it again if the name stops matching.
 */
#include "game/race/CarTags.h"

#include "engine/Layers.h"

namespace game::modelparts {

int ItemCarLayer() {
    static int layer = -1;
    if (layer < 0 || engine::Layers::LayerToName(layer) != kItemCar) layer = engine::Layers::Define(kItemCar);
    return layer;
}

}  // namespace game::modelparts
