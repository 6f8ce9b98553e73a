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

void GamePlayerUIControllor::SetPropIcon(const std::string& iconName) {
    propIconName = iconName;
    if (propIconSprite) propIconSprite->SetActive(!iconName.empty());
}

void GamePlayerUIControllor::SetPropLock(bool lockFlag) {
    isPropLock = lockFlag;
    if (lockGO) lockGO->SetActive(lockFlag);
}

}  // namespace game
