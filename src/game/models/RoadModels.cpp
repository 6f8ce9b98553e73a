/*
 * Registers a builder for each road name and, when one runs, lays the road's look along the
 * current road path. The path has to be ready before Build is called, because the course is
 * sampled from it there and then; a failed check still yields the named root, without any look on
 * it.
 */
#include "game/models/RoadModels.h"

#include <string>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/World.h"
#include "game/data/Names.h"
#include "game/models/looks/RoadCourse.h"
#include "game/models/looks/RoadLook.h"
#include "game/track/RoadPathManager.h"

namespace game {

engine::Node* RoadModels::Build(engine::World& world, std::string_view name) {
    engine::Node* root = world.CreateNode(std::string(name));
    if (!names::Exists(names::NameKind::RoadModel, name)) {
        engine::Log::Warning("road model \"" + std::string(name) + "\" is not one of the road looks");
        return root;
    }
    const RoadPathManager* road = RoadPathManager::Instance;
    if (!road || !road->IsReady()) {
        engine::Log::Warning("road model \"" + std::string(name) +
                             "\": no road path to follow; nothing drawn");
        return root;
    }
    const looks::RoadCourse course = looks::RoadCourse::FromRoad(*road, looks::RoadLook::kSpacing);
    looks::RoadLook::Dress(*root, course, looks::RoadLook::Style(name));
    return root;
}

void RoadModels::Register() {
    engine::PrefabRegistry& registry = engine::PrefabRegistry::Instance();
    for (std::string_view name : names::kRoadModels) {
        // The lambda holds only a view, so the text behind kRoadModels must outlive the registry.
        registry.Register(std::string(kPrefix) + std::string(name),
                          [name](engine::World& w) { return Build(w, name); });
    }
}

}  // namespace game
