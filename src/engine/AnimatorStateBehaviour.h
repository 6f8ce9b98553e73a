#pragma once
// AnimatorStateBehaviour: a listener placed on one state of an Animator, told when the state is
// entered and left (the model's state callbacks derive from it).

namespace engine {

class Animator;
struct AnimatorStateInfo;

class AnimatorStateBehaviour {
  public:
    AnimatorStateBehaviour() = default;
    virtual ~AnimatorStateBehaviour() = default;
    AnimatorStateBehaviour(const AnimatorStateBehaviour&) = delete;
    AnimatorStateBehaviour& operator=(const AnimatorStateBehaviour&) = delete;

    // Called when the animator enters the state this behaviour sits on.
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    // Called when the animator leaves that state.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

}  // namespace engine
