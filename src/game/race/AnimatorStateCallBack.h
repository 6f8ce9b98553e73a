#pragma once
// AnimatorStateCallBack: placed on a state of the driver's animator; passes the state's entry and
// exit on to the driver's AnimatorManager once that has introduced itself.

#include "engine/AnimatorStateBehaviour.h"

namespace game {

class AnimatorManager;

class AnimatorStateCallBack : public engine::AnimatorStateBehaviour {
  public:
    // The manager told about entries and exits (set by AnimatorManager::Init).
    AnimatorManager* animatorController = nullptr;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

}  // namespace game
