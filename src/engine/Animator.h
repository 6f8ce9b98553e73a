#pragma once
// Animator: a trigger-driven state machine per model. The model supplies each state's length and
// a pose function; the animator keeps the state's time, moves between states when a trigger is
// set (from one state or from any state) or when a state reaches its exit time, tells listeners
// and state behaviours about every exit and entry, and applies the current pose every Update.
//
// Triggers stay set until a transition consumes them or they are reset. Enabling the animator
// (activating the model) starts it over in the default state, entered on the next Update.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimatorStateBehaviour.h"
#include "engine/Component.h"

namespace engine {

// The state the animator is in.
struct AnimatorStateInfo {
    // Hash of the state's short name (Animator::StringToHash).
    int shortNameHash = 0;
    // Seconds in the state over its length (0 at entry, 1 at its end; keeps growing past 1).
    float normalizedTime = 0.f;
    // Seconds the state lasts at speed 1.
    float length = 0.f;
    bool loop = false;

    bool IsName(std::string_view name) const;
};

class Animator : public Component {
  public:
    // Poses the model for a time in the state: 0 … 1, wrapped for looping states.
    using Pose = std::function<void(Node& model, float normalizedTime)>;
    // Hears a state's short-name hash on entry or exit.
    using StateListener = std::function<void(int shortNameHash)>;

    // A stable 32-bit hash of a state or trigger name (the same on every run and platform).
    static int StringToHash(std::string_view name);

    // Adds a state of `length` seconds; the first one added is the default state.
    bool AddState(std::string name, float length, Pose pose = {}, bool loop = false);
    void SetDefaultState(std::string_view name);
    bool HasState(std::string_view name) const;
    // A transition from `from` to `to` fired by `trigger`.
    bool AddTransition(std::string_view from, std::string_view to, std::string_view trigger);
    // A transition from whatever state the animator is in (itself included) fired by `trigger`.
    bool AddAnyStateTransition(std::string_view to, std::string_view trigger);
    // An automatic transition once `from` reaches `exitTime` (normalized; 1 is the state's end).
    bool AddExitTransition(std::string_view from, std::string_view to, float exitTime = 1.f);

    // Places a behaviour on a state; returns it, or null when there is no such state.
    template <class T, class... Args>
    T* AddBehaviour(std::string_view state, Args&&... args);
    // Every behaviour of type T on any state.
    template <class T>
    std::vector<T*> GetBehaviours() const;
    // Listeners for the entry and exit of every state.
    void AddEnterListener(StateListener fn);
    void AddExitListener(StateListener fn);

    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    bool IsTriggerSet(std::string_view name) const;

    // Playback speed: 1 normal, 0 frozen (negative counts as 0).
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed > 0.f ? speed : 0.f; }

    // The current state (the default state at time 0 before the first Update).
    AnimatorStateInfo GetCurrentStateInfo() const;
    // The current state's name ("" without states).
    const std::string& CurrentStateName() const;
    // Jumps to a state now, with exit and entry callbacks.
    void Play(std::string_view state, float normalizedTime = 0.f);

    void OnEnable() override;
    void Update() override;

  private:
    struct State {
        std::string name;
        int hash = 0;
        float length = 0.f;
        bool loop = false;
        Pose pose;
    };
    struct Transition {
        int from = -1;  // -1: any state
        int to = 0;
        bool hasTrigger = false;
        int trigger = 0;
        bool hasExitTime = false;
        float exitTime = 1.f;
    };

    int IndexOf(std::string_view name) const;
    int IndexOf(int hash) const;
    AnimatorStateInfo InfoOf(int state, float time) const;
    bool Fires(const Transition& t) const;
    void EvaluateTransitions();
    void ChangeState(int to, float normalizedTime);
    // Tells the state's behaviours and the listeners; stops when a callback changed the state.
    bool Notify(int state, bool enter, int generation);
    void ApplyPose();
    void LogUnknownState(std::string_view state, const char* what) const;

    // Boxed so that a callback adding states never moves the one running.
    std::vector<std::unique_ptr<State>> states_;
    std::vector<Transition> transitions_;
    // The places in transitions_ of those from any state ([0]) and from state i ([i + 1]), in the
    // order added; the first transitionsIndexed_ of transitions_ are listed.
    std::vector<std::vector<uint32_t>> transitionsFrom_;
    size_t transitionsIndexed_ = 0;
    std::vector<std::pair<int, std::unique_ptr<AnimatorStateBehaviour>>> behaviours_;
    std::vector<StateListener> enterListeners_;
    std::vector<StateListener> exitListeners_;
    std::vector<int> triggers_;
    int default_ = 0;
    int current_ = -1;  // -1: not entered yet
    float time_ = 0.f;
    float speed_ = 1.f;
    int generation_ = 0;
};

template <class T, class... Args>
T* Animator::AddBehaviour(std::string_view state, Args&&... args) {
    int index = IndexOf(state);
    if (index < 0) {
        LogUnknownState(state, "behaviour");
        return nullptr;
    }
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    behaviours_.emplace_back(index, std::move(owned));
    return raw;
}

template <class T>
std::vector<T*> Animator::GetBehaviours() const {
    std::vector<T*> out;
    for (const auto& [state, b] : behaviours_)
        if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
    return out;
}

}  // namespace engine
