/*
 * Turns calls for the robot's poses and moves into named triggers on its animator. Init must run
 * first: it finds the animator and registers this object with the state callbacks, which then
 * report back here. Until an animator is found, the trigger calls do nothing.
 */
#include "game/race/MechaAnimatorManager.h"

#include "engine/Animator.h"
#include "engine/Node.h"
#include "game/race/MechaAnimStateCallBack.h"

namespace game {

void MechaAnimatorManager::Init() {
    mechaAnim = GetComponentInChildren<engine::Animator>(true);
    if (!mechaAnim) return;
    for (MechaAnimStateCallBack* callback : mechaAnim->GetBehaviours<MechaAnimStateCallBack>())
        callback->animatorController = this;
    // A snapshot taken once here; later state changes do not update it.
    animState = mechaAnim->GetCurrentStateInfo();
}

void MechaAnimatorManager::Trigger(const char* name) {
    if (mechaAnim) mechaAnim->SetTrigger(name);
}

void MechaAnimatorManager::Reset(const char* name) {
    if (mechaAnim) mechaAnim->ResetTrigger(name);
}

void MechaAnimatorManager::Idle() {
    Trigger("IdleTrigger");
}

void MechaAnimatorManager::Show() {
    Trigger("ShowTrigger");
}

void MechaAnimatorManager::Open() {
    Trigger("OpenTrigger");
}

void MechaAnimatorManager::LeftMove() {
    // Clears a return request that may still be set, so it cannot take effect right after the new
    // move begins.
    Reset("LeftMoveBackTrigger");
    Trigger("LeftMoveTrigger");
}

void MechaAnimatorManager::LeftMoveBack() {
    Trigger("LeftMoveBackTrigger");
}

void MechaAnimatorManager::RightMove() {
    Reset("RightMoveBackTrigger");
    Trigger("RightMoveTrigger");
}

void MechaAnimatorManager::RightMoveBack() {
    Trigger("RightMoveBackTrigger");
}

void MechaAnimatorManager::Attack() {
    Trigger("AttackTrigger");
}

void MechaAnimatorManager::BeAttack() {
    Trigger("BeAttackTrigger");
}

void MechaAnimatorManager::Fail() {
    Trigger("FailTrigger");
}

// The state callbacks end here, and the hash is ignored.
void MechaAnimatorManager::MotionEnterHandler(int /*shortNameHash*/) {}

void MechaAnimatorManager::MotionExitHandler(int /*shortNameHash*/) {}

}  // namespace game
