/*
 * Ties each of the wheel's box ids to the function that builds its node tree, so the boxes can be
 * made by name.
 */
#include "game/activities/TurnplateBoxes.h"

#include <utility>
#include <vector>

#include "engine/PrefabRegistry.h"
#include "game/activities/TurnplateAwardBox.h"
#include "game/activities/TurnplateBox.h"
#include "game/activities/TurnplateControllor.h"
#include "game/ui/UISceneModuleType.h"

namespace game {

void TurnplateBoxes::RegisterTemplates() {
    using T = UISceneModuleType;
    using Row = std::pair<T, engine::PrefabRegistry::Builder>;
    engine::PrefabRegistry& prefabs = engine::PrefabRegistry::Instance();
    const std::vector<Row> boxes = {
        {T::Turnplate, BuildTurnplate},
        {T::TurnplateAward, BuildTurnplateAward},
        {T::PhoneNumberInput, BuildPhoneNumberInput},
        {T::HuaFeiDisplay, BuildHuaFeiDisplay},
        {T::HistoricHuaFeiDisplay, BuildHistoricHuaFeiDisplay},
    };
    for (const auto& [type, build] : boxes) prefabs.Register(UISceneModuleTypeName(type), build);
    // The light is not a box and has no id, so it goes under the path that InitFlashPoint asks the
    // registry for.
    prefabs.Register(TurnplateControllor::kFlashPointTemplate, BuildFlashPoint);
}

}  // namespace game
