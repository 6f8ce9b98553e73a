#include "game/race/TimeManager.h"

#include "engine/Time.h"
#include "game/race/GameData.h"

namespace game {

void TimeManager::Awake() {
    Instance = this;
    _realTotaleTime = 0.f;
}

void TimeManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void TimeManager::Update() {
    const GameData* data = GameData::Instance;
    // Without a blackboard there is no race to be paused.
    if (data && data->IsPause()) return;
    _realTotaleTime += engine::Time::deltaTime;
}

}  // namespace game
