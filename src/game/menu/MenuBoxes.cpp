#include "game/menu/MenuBoxes.h"

#include <utility>
#include <vector>

#include "engine/PrefabRegistry.h"
#include "game/ui/UISceneModuleType.h"

namespace game {

void MenuBoxes::RegisterTemplates() {
    using T = UISceneModuleType;
    using Row = std::pair<T, engine::PrefabRegistry::Builder>;
    engine::PrefabRegistry& prefabs = engine::PrefabRegistry::Instance();
    // One row per box; each box's builder sits beside its controller.
    const std::vector<Row> boxes = {};
    for (const auto& [type, build] : boxes) prefabs.Register(UISceneModuleTypeName(type), build);
}

}  // namespace game
