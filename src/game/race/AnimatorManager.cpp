/*
 * Turns the driver's actions into triggers on the animator that Init finds, and does nothing while
 * there is none. Side moves and speed-ups come in pairs, a start and a way back, and the start
 * clears the trigger of the way back first. The show poses and the attacks are chosen from state
 * kept here between calls.
 */
#include "game/race/AnimatorManager.h"

#include "engine/Animator.h"
#include "engine/Node.h"
#include "game/race/AnimatorStateCallBack.h"

namespace game {

// Has to run before the triggers can take effect. It also hands this manager to the animator's
// state callbacks, which have nobody to report to until then.
void AnimatorManager::Init() {
    anim = GetComponentInChildren<engine::Animator>(true);
    if (!anim) return;
    for (AnimatorStateCallBack* callback : anim->GetBehaviours<AnimatorStateCallBack>())
        callback->animatorController = this;
    animState = anim->GetCurrentStateInfo();
}

void AnimatorManager::Trigger(const char* name) {
    if (anim) anim->SetTrigger(name);
}

void AnimatorManager::Reset(const char* name) {
    if (anim) anim->ResetTrigger(name);
}

void AnimatorManager::Setting() {
    Trigger("SittingTrigger");
}

void AnimatorManager::Show() {
    // Starting from 1, calls play pose 1, pose 2, pose 1 and so on; a value other than 1 plays
    // pose 2 and leads back to 1.
    if (showCount == 1) {
        Show1();
        showCount = 2;
    } else {
        Show2();
        showCount = 1;
    }
}

void AnimatorManager::Show1() {
    Trigger("ShowTrigger1");
}

void AnimatorManager::Show2() {
    Trigger("ShowTrigger2");
}

void AnimatorManager::LeftMove() {
    // A trigger stays set until a transition uses it, so a leftover way-back trigger could end the
    // new move at once. RightMove and SpeedUp clear theirs for the same reason.
    Reset("LeftMoveBackTrigger");
    Trigger("LeftMoveTrigger");
}

void AnimatorManager::LeftMoveBack() {
    Trigger("LeftMoveBackTrigger");
}

void AnimatorManager::RightMove() {
    Reset("RightMoveBackTrigger");
    Trigger("RightMoveTrigger");
}

void AnimatorManager::RightMoveBack() {
    Trigger("RightMoveBackTrigger");
}

void AnimatorManager::SpeedUp() {
    Reset("SpeedUpBackTrigger");
    Trigger("SpeedUpTrigger");
}

void AnimatorManager::SpeedUpBack() {
    Trigger("SpeedUpBackTrigger");
}

void AnimatorManager::PettyAction() {
    Trigger("PettyActionTrigger");
}

void AnimatorManager::Crash() {
    Trigger("CrashTrigger");
}

void AnimatorManager::Win() {
    Trigger("WinTrigger");
}

void AnimatorManager::Fail() {
    Trigger("FailTrigger");
}

void AnimatorManager::Attack() {
    // A reset still pending is cancelled first, so that it cannot clear the combo state in the
    // middle of this attack.
    CancelInvoke("ResetAttackState");
    switch (attackState) {
        case AttackState::NoneAttack:
            Trigger("Attack1Trigger");
            break;
        case AttackState::Attack1:
            Trigger("Attack2Trigger");
            break;
        case AttackState::Attack2:
            Trigger("Attack3Trigger");
            break;
        // The combo ends with the third attack, so a call in this state triggers nothing.
        case AttackState::Attack3:
            break;
    }
}

void AnimatorManager::ResetAttackState() {
    attackState = AttackState::NoneAttack;
}

void AnimatorManager::SetSpeed(float speed) {
    if (anim) anim->SetSpeed(speed);
}

void AnimatorManager::MotionEnterHandler(int /*shortNameHash*/) {}

void AnimatorManager::MotionExitHandler(int /*shortNameHash*/) {}

}  // namespace game
