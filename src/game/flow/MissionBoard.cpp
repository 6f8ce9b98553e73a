#include "game/flow/MissionBoard.h"

namespace game {

void MissionBoard::Awake() {
    Instance = this;
}

void MissionBoard::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace game
