/*
 * Runs the registration of each model family in turn, once the layer shared by the cars has been
 * defined.
 */
#include "game/models/RaceModels.h"

#include "game/models/CarSlotModels.h"
#include "game/models/HeroCarModels.h"
#include "game/models/ModelParts.h"
#include "game/models/RoadItemModels.h"
#include "game/models/RoadModels.h"
#include "game/models/SceneryModels.h"
#include "game/models/SpriteModels.h"
#include "game/models/WeaponModels.h"

namespace game {

void RaceModels::Register() {
    // Called for its side effect; the returned index is not needed here.
    modelparts::ItemCarLayer();
    HeroCarModels::Register();
    CarSlotModels::Register();
    RoadItemModels::Register();
    RoadModels::Register();
    SceneryModels::Register();
    WeaponModels::Register();
    SpriteModels::Register();
}

}  // namespace game
