#include "game/flow/GameController.h"

#include "game/flow/GameData.h"
#include "game/race/CarManager.h"

namespace game {

void GameController::Awake() {
    Instance = this;
}

void GameController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameController::Dead() {
    GameData* data = GameData::Instance;
    if (!data || data->IsPause()) return;
    data->SetIsPause(true);
}

void GameController::Reborn() {
    if (GameData::Instance) GameData::Instance->SetIsPause(false);
    if (CarManager::Instance) CarManager::Instance->Reborn();
}

void GameController::FinishGame(bool isWin) {
    // The place is frozen before the win flag is set, so a won race keeps the place it had.
    if (CarManager::Instance) CarManager::Instance->SetFinalRank();
    if (GameData::Instance) GameData::Instance->IsWin = isWin;
}

}  // namespace game
