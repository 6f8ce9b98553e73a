/*
 * Connects the player's car to the rule of the running race. Init finds the parts and starts the
 * car; after that each physics step watches the lap count and reports a new lap to the rule, which
 * also supplies the progress value.
 */
#include "game/race/PlayerCarControl.h"

#include "game/race/CarManager.h"
#include "game/race/CarMove.h"
#include "game/race/CarParticleControl.h"
#include "game/race/CarPropState.h"
#include "game/race/RaceRule.h"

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
    // Recorded before the race is looked up, so each lap number is reported at most once, even
    // when no CarManager is there to hear it.
    preCircleCount = carMove->circleCount;
    const CarManager* race = CarManager::Instance;
    if (!race) return;
    race->Rule().OnPlayerLap(*race, preCircleCount);
}

float PlayerCarControl::GetPathPercent() const {
    const CarManager* race = CarManager::Instance;
    if (!race || !carMove) return 0.f;
    return race->Rule().PathPercent(*race, *carMove);
}

}  // namespace game
