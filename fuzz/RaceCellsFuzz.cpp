// The race's use of the road and item-group cells: the input is a road path's control points
// (the `Content` cell of Data/RoadData) and, after the first NUL byte, an item group's `Content`
// cell. The road is built as the race builds it and the group laid along it as the pickup layout
// lays it (distance along the road and offset to a position and a heading, the pickup's own
// text read onto a node); the scenery's course is sampled from the same road.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "game/data/ItemGroupData.h"
#include "game/data/RoadData.h"
#include "game/models/looks/RoadCourse.h"
#include "game/props/ItemOtherInfo.h"
#include "game/track/RoadPathManager.h"

namespace {

engine::World& Game() {
    static engine::World* world = [] {
        engine::Log::SetConsole(false);
        engine::Log::SetEnabled(false);
        auto* w = new engine::World();
        w->MakeCurrent();
        return w;
    }();
    return *world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::World& world = Game();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t cut = input.find('\0');
    const std::string_view roadCell = input.substr(0, cut);
    const std::string_view groupCell =
        cut == std::string_view::npos ? std::string_view{} : input.substr(cut + 1);
    // One row; the cell may hold commas and carriage returns of its own, as a damaged table can.
    const std::string table = "Id,Note,Type,Content\r1,fuzz,Level," + std::string(roadCell);
    game::RoadData::ResetInstance(std::make_unique<game::RoadData>(game::TableText{table}));

    engine::Node* roadNode = world.CreateNode("RoadPath");
    roadNode->SetActive(false);
    auto* road = roadNode->AddComponent<game::RoadPathManager>();
    road->isTest = true;
    road->pathId = 1;
    road->isShowDebugLine = false;
    roadNode->SetActive(true);

    const std::vector<game::ItemContentStru> items = game::ItemGroupData::ParseContent(groupCell, "fuzz");
    const float groupLen = game::ItemGroupData::GetGroupLen(items);
    engine::Node* group = world.CreateNode("Group");
    for (float laid : {0.f, groupLen, road->pathLen * 2.5f}) {
        for (const game::ItemContentStru& item : items) {
            const float pathZ = laid + item.pos.z;
            const engine::Vec3 at = road->GetPointByLen(pathZ, item.pos.x);
            const engine::Vec3 ahead = road->GetPointByLen(pathZ + 1.f, item.pos.x);
            engine::Node* n = world.CreateNode("Item", group);
            n->SetPositionAndRotation(at, engine::math::LookRotation(ahead - at));
            game::ItemOtherInfo::Instance().SetOtherInfoOfTrans(n, item.otherInfo);
        }
    }
    if (road->IsReady()) {
        game::looks::RoadCourse course = game::looks::RoadCourse::FromRoad(*road, 4.f);
        for (float p : {0.f, 150.f, -1e6f, 3e38f}) course.NearestTo(p, -p);
    }
    world.DestroyImmediate(group);
    world.DestroyImmediate(roadNode);
    game::RoadData::ResetInstance();
    return 0;
}
