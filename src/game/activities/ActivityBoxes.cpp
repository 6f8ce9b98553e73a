/*
 * Connects the activity box types to the functions that build them, in the engine's shared prefab
 * registry. Only the builders are stored; no box is built here.
 */
#include "game/activities/ActivityBoxes.h"

#include <utility>
#include <vector>

#include "engine/PrefabRegistry.h"
#include "game/activities/ActivityBox.h"
#include "game/activities/AwardItemBox.h"
#include "game/activities/ClearanceRedPaperBox.h"
#include "game/activities/ExchangeActivityBox.h"
#include "game/activities/GamePlayingActivityBox.h"
#include "game/activities/LuckyNumbersBox.h"
#include "game/ui/UISceneModuleType.h"

namespace game {

void ActivityBoxes::RegisterTemplates() {
    using T = UISceneModuleType;
    using Row = std::pair<T, engine::PrefabRegistry::Builder>;
    engine::PrefabRegistry& prefabs = engine::PrefabRegistry::Instance();
    const std::vector<Row> boxes = {
        // clang-format off
        {T::Activity, BuildActivity},
        {T::LuckyNumbers, BuildLuckyNumbers},
        {T::GamePlayingActivity, BuildGamePlayingActivity},
        {T::ClearanceRedPaper, BuildClearanceRedPaper},
        {T::ExchangeActivity, BuildExchangeActivity},
        {T::AwardItemBox, BuildAwardItemBox},
        // clang-format on
    };
    // The key is the type's name as text, so a lookup must use the same UISceneModuleTypeName
    // result. A new box needs a row in the table above and its header included.
    for (const auto& [type, build] : boxes) prefabs.Register(UISceneModuleTypeName(type), build);
}

}  // namespace game
