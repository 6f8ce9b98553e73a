#pragma once
// AnimatorManager: the driver's animation, driven by triggers on the model's animator.

#include "engine/Animator.h"
#include "engine/Component.h"

namespace game {

class AnimatorManager : public engine::Component {
  public:
    // The driver's place in the attack combo.
    enum class AttackState { NoneAttack = 0, Attack1 = 1, Attack2 = 2, Attack3 = 3 };

    // The model's animator (found by Init; the calls do nothing without one).
    engine::Animator* anim = nullptr;
    // The state the animator was in at the last look.
    engine::AnimatorStateInfo animState;
    // Kept with the model's settings; nothing moves it.
    float moveDelta = 0.f;
    // Which of the two show triggers comes next.
    int showCount = 1;
    AttackState attackState = AttackState::NoneAttack;

    // Finds the animator on the model and introduces itself to the animator's state callbacks.
    void Init();
    // The driver sits in the car.
    void Setting();
    // The two show poses, alternately.
    void Show();
    void Show1();
    void Show2();
    void LeftMove();
    void LeftMoveBack();
    void RightMove();
    void RightMoveBack();
    // Start and end of a speed-up.
    void SpeedUp();
    void SpeedUpBack();
    void PettyAction();
    void Crash();
    // End of the race.
    void Win();
    void Fail();
    void Attack();
    void ResetAttackState();
    // Playback speed of the animator.
    void SetSpeed(float speed);
    // State entry and exit (no action).
    void MotionEnterHandler(int shortNameHash);
    void MotionExitHandler(int shortNameHash);

  private:
    void Trigger(const char* name);
    void Reset(const char* name);
};

}  // namespace game
