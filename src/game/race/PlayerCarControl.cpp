#include "game/race/PlayerCarControl.h"

#include "game/race/CarManager.h"
#include "game/race/CarMove.h"
#include "game/race/CarParticleControl.h"
#include "game/race/CarPropState.h"
#include "game/race/RaceLabels.h"
#include "game/sound/AudioManger.h"
#include "game/track/RoadPathManager.h"

namespace game {

void PlayerCarControl::Awake() {
    Instance = this;
}

void PlayerCarControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void PlayerCarControl::Init() {
    carMove = GetComponent<CarMove>();
    propCon = GetComponent<CarPropState>();
    carParticleCon = GetComponent<CarParticleControl>();
    if (propCon) propCon->Init();
    if (carParticleCon) carParticleCon->Init();
    if (carMove) carMove->StartRun();
    preCircleCount = 1;
}

void PlayerCarControl::FixedUpdate() {
    if (!carMove || carMove->circleCount <= preCircleCount) return;
    preCircleCount = carMove->circleCount;
    const CarManager* race = CarManager::Instance;
    if (!race || race->gameLevelModel == GameLevelModel::WuJing) return;
    RaceLabels* labels = RaceLabels::Current;
    if (race->gameLevelModel == GameLevelModel::Weedout) {
        if (labels) labels->ShowCircleCount(preCircleCount);
        return;
    }
    if (preCircleCount <= race->circleCount && labels) labels->ShowCircleCount(preCircleCount);
    // Called on entering the last lap itself (not the one before it), so a two-lap race hears it too.
    if (preCircleCount == race->circleCount) {
        if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(AudioManger::SoundName::LastLap);
    }
}

float PlayerCarControl::GetPathPercent() const {
    const CarManager* race = CarManager::Instance;
    if (!race || !carMove) return 0.f;
    if (race->gameLevelModel == GameLevelModel::Weedout) return -1.f;
    if (race->gameLevelModel == GameLevelModel::WuJing) {
        const float pathLen = RoadPathManager::Instance ? RoadPathManager::Instance->pathLen : 0.f;
        const float lapStart = pathLen * static_cast<float>(carMove->circleCount - 1);
        const float lapLen = race->totalPathLen - lapStart;
        return lapLen != 0.f ? (carMove->moveLen - lapStart) / lapLen : 0.f;
    }
    return race->totalPathLen != 0.f ? carMove->moveLen / race->totalPathLen : 0.f;
}

}  // namespace game
