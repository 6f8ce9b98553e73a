/*
 * Places a group of opponent cars on the road when the scene starts. Awake publishes the instance
 * and fetches the pool, which the creation step run from Start depends on. Each row entry becomes
 * a pooled car that is turned along the road, given its starting distance and lateral offset, and
 * then started through its own controller.
 */
#include "game/race/CreateOpponetCarManager.h"

#include <string>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/SpawnPool.h"
#include "engine/World.h"
#include "game/data/ItemGroupData.h"
#include "game/race/CarMove.h"
#include "game/race/OpponenetCarControl.h"
#include "game/track/RoadPathManager.h"

namespace game {

void CreateOpponetCarManager::Awake() {
    Instance = this;
    if (engine::World* w = world()) itemPool = &w->pools().Get("ItemPool");
}

void CreateOpponetCarManager::OnDestroy() {
    // Clears the pointer only if it is still this object, so a newer instance that has taken over
    // stays registered.
    if (Instance == this) Instance = nullptr;
}

void CreateOpponetCarManager::Start() {
    CreateCars();
}

int CreateOpponetCarManager::CreateCars() {
    const RoadPathManager* road = RoadPathManager::Instance;
    if (!road || !itemPool) {
        engine::Log::Error("CreateOpponetCarManager: no road path or item pool; no cars are placed");
        return 0;
    }
    int started = 0;
    for (const ItemContentStru& item : ItemGroupData::Instance().GetContentList(carGroupID)) {
        const float x = item.pos.x;
        const float z = item.pos.z;
        const engine::Vec3 at = road->GetPointByLen(z, x);
        // A second point one unit farther on, at the same lateral offset, gives the heading: for z
        // = 50 the car faces from the point at 50 to the point at 51.
        const engine::Vec3 ahead = road->GetPointByLen(z + 1.f, x);
        engine::Node* car =
            itemPool->Spawn(item.prefabName, at, engine::math::LookRotation(ahead - at), node());
        if (!car) continue;
        CarMove* move = car->GetComponent<CarMove>();
        OpponenetCarControl* control = car->GetComponent<OpponenetCarControl>();
        if (!move || !control) {
            engine::Log::Error("CreateOpponetCarManager: \"" + item.prefabName +
                               "\" is not an opponent-controlled car");
            itemPool->Despawn(car);
            continue;
        }
        // The position must be set before Init, because Init calls StartRun on the car's movement.
        move->startPosLen = z;
        move->moveLen = z;
        move->xOffset = x;
        control->Init();
        ++started;
    }
    return started;
}

}  // namespace game
