#include "game/models/looks/EffectLook.h"

#include "game/models/looks/BoostEffectLook.h"
#include "game/models/looks/BurstEffectLook.h"
#include "game/models/looks/OverlayEffectLook.h"
#include "game/models/looks/PropEffectLook.h"
#include "game/models/looks/RobotEffectLook.h"
#include "game/models/looks/TrailEffectLook.h"

namespace game::looks {

void EffectLook::Dress(engine::Node* root, std::string_view name) {
    // One family knows each effect's name; the first that does dresses it.
    for (auto dress : {&BoostEffectLook::Dress, &PropEffectLook::Dress, &RobotEffectLook::Dress,
                       &TrailEffectLook::Dress, &BurstEffectLook::Dress, &OverlayEffectLook::Dress}) {
        if (dress(root, name)) return;
    }
}

}  // namespace game::looks
