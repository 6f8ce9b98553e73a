#pragma once
// MechaAnimStateCallBack: placed on a state of the robot form's animator; passes the state's
// entry and exit on to its MechaAnimatorManager once that has introduced itself.

#include "engine/AnimatorStateBehaviour.h"

namespace game {

class MechaAnimatorManager;

class MechaAnimStateCallBack : public engine::AnimatorStateBehaviour {
  public:
    // The manager told about entries and exits (set by MechaAnimatorManager::Init).
    MechaAnimatorManager* animatorController = nullptr;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

}  // namespace game
