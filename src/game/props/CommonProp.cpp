/*
 * Hides the prop and gives its id to the car; without a car it stays.
 */
#include "game/props/CommonProp.h"

#include "game/props/PropControl.h"

namespace game {

void CommonProp::GetItem(PropControl* propCon) {
    if (!propCon) return;
    Hide();
    propCon->GetProp(id);
}

}  // namespace game
