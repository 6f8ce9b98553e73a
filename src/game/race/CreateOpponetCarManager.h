#pragma once
// CreateOpponetCarManager: a level-building aid that fills the scene with extra
// opponent-controlled cars, laid out by an item group, when the scene starts.

#include "engine/Component.h"

namespace engine {
class SpawnPool;
}

namespace game {

class CreateOpponetCarManager : public engine::Component {
  public:
    // The aid of the running scene; null when there is none.
    static inline CreateOpponetCarManager* Instance = nullptr;

    // ItemGroupData row laying out the cars (x: lateral offset, z: distance along the road).
    int carGroupID = 0;
    // The pool the cars come from ("ItemPool").
    engine::SpawnPool* itemPool = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Spawns and starts the group's cars; returns how many were started.
    int CreateCars();
};

}  // namespace game
