#include "game/flow/GamePlayerUIControllor.h"

#include "engine/Node.h"

namespace game {

void GamePlayerUIControllor::Awake() {
    Instance = this;
}

void GamePlayerUIControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GamePlayerUIControllor::ShowOpponentTips(int /*carId*/, float /*xPercent*/, float /*distance*/) {
    if (opponentTipsGO) opponentTipsGO->SetActive(true);
}

void GamePlayerUIControllor::HideOpponentTips() {
    if (opponentTipsGO) opponentTipsGO->SetActive(false);
}

}  // namespace game
