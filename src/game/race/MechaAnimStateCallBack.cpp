/*
 * Forwards the name hash of an animator state to the manager as the state is entered or left.
 * Events that arrive before the manager has set its pointer are dropped.
 */
#include "game/race/MechaAnimStateCallBack.h"

#include "engine/Animator.h"
#include "game/race/MechaAnimatorManager.h"

namespace game {

void MechaAnimStateCallBack::OnStateEnter(engine::Animator& /*animator*/,
                                          const engine::AnimatorStateInfo& state) {
    if (animatorController) animatorController->MotionEnterHandler(state.shortNameHash);
}

void MechaAnimStateCallBack::OnStateExit(engine::Animator& /*animator*/,
                                         const engine::AnimatorStateInfo& state) {
    if (animatorController) animatorController->MotionExitHandler(state.shortNameHash);
}

}  // namespace game
