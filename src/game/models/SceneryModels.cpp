#include "game/models/SceneryModels.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/World.h"
#include "game/data/Names.h"
#include "game/models/looks/RoadCourse.h"
#include "game/models/looks/SceneryLook.h"
#include "game/models/looks/SceneryTheme.h"
#include "game/track/RoadPathManager.h"

namespace game {

namespace {

// The scenery keeps this far apart from the road's samples; it needs no finer look-ups.
constexpr float kSpacing = 10.f;
// The ring a theme is laid out round when there is no road: about a lap of the shipped tracks.
constexpr float kRingRadius = 320.f;

// Places 48 points on a flat circle that starts at the origin and is centred at z = 320. Point 12
// lies at about (320, 0, 320) and point 24 at (0, 0, 640). The first point is not repeated at the
// end.
looks::RoadCourse StandInRing() {
    std::vector<engine::Vec3> ring;
    for (int i = 0; i < 48; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 48.f;
        ring.emplace_back(kRingRadius * std::sin(a), 0.f, kRingRadius * (1.f - std::cos(a)));
    }
    return looks::RoadCourse::FromLoop(ring, kSpacing);
}

}  // namespace

engine::Node* SceneryModels::Build(engine::World& world, std::string_view name) {
    engine::Node* root = world.CreateNode(std::string(name));
    if (!names::Exists(names::NameKind::SceneModel, name)) {
        engine::Log::Warning("scenery \"" + std::string(name) + "\" is not one of the scenery themes");
        return root;
    }
    const RoadPathManager* road = RoadPathManager::Instance;
    looks::RoadCourse course;
    if (road && road->IsReady()) course = looks::RoadCourse::FromRoad(*road, kSpacing);
    // One test covers a missing path, a path that is not ready and a road that yielded no samples.
    if (course.empty()) {
        engine::Log::Warning("scenery \"" + std::string(name) + "\": no road path; laid out round a ring");
        course = StandInRing();
    }
    looks::SceneryLook::Dress(*root, course, looks::SceneryTheme::Get(name));
    return root;
}

void SceneryModels::Register() {
    engine::PrefabRegistry& registry = engine::PrefabRegistry::Instance();
    for (std::string_view name : names::kSceneModels) {
        // The prefix belongs to the registry key only; Build compares the bare name with the theme
        // list.
        registry.Register(std::string(kPrefix) + std::string(name),
                          [name](engine::World& w) { return Build(w, name); });
    }
}

}  // namespace game
