/*
 * Forwards the short name hash of each state entered or left to the manager. While
 * animatorController is null, as it is before AnimatorManager::Init has run, the event is dropped.
 */
#include "game/race/AnimatorStateCallBack.h"

#include "engine/Animator.h"
#include "game/race/AnimatorManager.h"

namespace game {

void AnimatorStateCallBack::OnStateEnter(engine::Animator& /*animator*/,
                                         const engine::AnimatorStateInfo& state) {
    if (animatorController) animatorController->MotionEnterHandler(state.shortNameHash);
}

void AnimatorStateCallBack::OnStateExit(engine::Animator& /*animator*/,
                                        const engine::AnimatorStateInfo& state) {
    if (animatorController) animatorController->MotionExitHandler(state.shortNameHash);
}

}  // namespace game
