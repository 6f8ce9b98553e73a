#pragma once
// MechaAnimatorManager: the robot form's animation, driven by triggers on its animator.

#include "engine/Animator.h"
#include "engine/Component.h"

namespace game {

class MechaAnimatorManager : public engine::Component {
  public:
    // The robot model's animator (found by Init; the calls do nothing without one).
    engine::Animator* mechaAnim = nullptr;
    // The state the animator was in at the last look.
    engine::AnimatorStateInfo animState;

    // Finds the animator on the model and introduces itself to the animator's state callbacks.
    void Init();
    void Idle();
    void Show();
    // The robot unfolds (start of the robot form).
    void Open();
    void LeftMove();
    void LeftMoveBack();
    void RightMove();
    void RightMoveBack();
    // The robot strikes (end of the robot form).
    void Attack();
    void BeAttack();
    void Fail();
    // State entry and exit (no action).
    void MotionEnterHandler(int shortNameHash);
    void MotionExitHandler(int shortNameHash);

  private:
    void Trigger(const char* name);
    void Reset(const char* name);
};

}  // namespace game
