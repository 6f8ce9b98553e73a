#include "game/flow/UIItemData.h"

#include "engine/Node.h"
#include "engine/Time.h"
#include "game/flow/GameData.h"

namespace game {

void UIItemData::ShowClippedEffect() {
    if (!IsActiveAndEnabled()) return;
    coolTime = skillTime;
    coolFlag = true;
    StartRoutine("IECoolDown", IECoolDown());
}

void UIItemData::HideClippedEffect() {
    StopRoutine("IECoolDown");
    coolTime = 0.f;
    coolFlag = false;
}

engine::Routine UIItemData::IECoolDown() {
    while (coolTime > 0.f) {
        co_await engine::NextFrame{};
        if (!GameData::Instance || !GameData::Instance->IsPause()) coolTime -= engine::Time::deltaTime;
    }
    coolFlag = false;
}

}  // namespace game
