#pragma once
// Component: behaviour attached to a Node. The loop calls the lifecycle hooks; a component also
// owns the routines and delayed calls it starts, which end with it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {

class Node;
class World;
class Collider;

class Component;

namespace detail {
// The per-frame hooks a component class may override; the world calls only the ones it does.
enum ComponentHook : uint8_t { kHookUpdate = 1, kHookFixedUpdate = 2, kHookLateUpdate = 4 };
constexpr int kHookCount = 3;
// The class id a component was added with (-1 before it is added).
inline int ComponentClassIdOf(const Component* c);
}  // namespace detail

class Component {
  public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Called once, the first time the node is active in the hierarchy.
    virtual void Awake() {}
    // Called each time the component becomes active and enabled.
    virtual void OnEnable() {}
    // Called once before the component's first FixedUpdate or Update.
    virtual void Start() {}
    // Called every frame while active and enabled.
    virtual void Update() {}
    // Called every fixed step (0.02 s) while active and enabled.
    virtual void FixedUpdate() {}
    // Called every frame after every Update and the routines.
    virtual void LateUpdate() {}
    // Called each time the component stops being active and enabled.
    virtual void OnDisable() {}
    // Called once when the component (or its node) is destroyed, if it was ever awake.
    virtual void OnDestroy() {}
    // Called once per new overlap between a trigger collider and another collider, on both nodes.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    // Called when the application is paused (true) or resumed (false).
    virtual void OnApplicationPause(bool /*paused*/) {}

    // The node this component is attached to.
    Node* node() const { return node_; }
    // The world the node lives in.
    World* world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_ || pendingDestroy_; }

    // Shortcuts to the node.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Starts a routine under `name`; a running routine of the same name is stopped first, so
    // timers restart instead of stacking. Returns false when the component is not active.
    bool StartRoutine(const std::string& name, Routine routine);
    // Starts a routine without a name (stopped only by StopAllRoutines, disable or destroy).
    bool StartRoutine(Routine routine);
    // Stops the routine of this name, if any.
    void StopRoutine(const std::string& name);
    void StopAllRoutines();
    bool IsRoutineRunning(const std::string& name) const;
    int RunningRoutineCount() const;

    // Calls `fn` after `delay` game seconds; a second Invoke under the same name adds another call.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    // Cancels every pending call under `name`.
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

  private:
    friend class Node;
    friend class World;
    friend int detail::ComponentClassIdOf(const Component* c);

    struct RoutineSlot {
        std::string name;
        Routine routine;
        bool stopped = false;
        bool running = false;
    };
    struct InvokeCall {
        std::string name;
        float at;
        std::function<void()> fn;
        bool cancelled = false;
    };

    void StepRoutines(Routine::Phase phase);
    void StepInvokes();
    void DropStopped();
    // Tells the world whether this component has routines or delayed calls to step.
    void NoteRoutines();
    // Sets enableCalled_ and tells the world, which calls the per-frame hooks of enabled ones.
    void MarkEnabled(bool enabled);

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable was called without a matching OnDisable
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
    uint8_t hooks_ = 0;
    // In the world's lists of enabled components with per-frame hooks.
    bool inHookLists_ = false;
    int registryIndex_ = -1;
    // Order of registration with the world (the order the per-frame hooks are called in).
    uint64_t serial_ = 0;
    // The class the component was made as (see World::ClassIdOf), and the world's lists of
    // components by type that hold it.
    int classId_ = -1;
    std::vector<uint16_t> typeSlots_;
    int steppingDepth_ = 0;
    std::vector<std::unique_ptr<RoutineSlot>> routines_;
    std::vector<InvokeCall> invokes_;
};

namespace detail {

// A number for each component class, handed out the first time one is added.
int NextComponentClassId();
template <class T>
int ComponentClassId() {
    static const int id = NextComponentClassId();
    return id;
}

// The per-frame hooks class T overrides: &T::Update names Component's own when no class between
// the two declares one.
template <class T>
constexpr uint8_t ComponentHooks() {
    using Hook = void (Component::*)();
    uint8_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), Hook>) hooks |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Hook>) hooks |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Hook>) hooks |= kHookLateUpdate;
    return hooks;
}

inline int ComponentClassIdOf(const Component* c) {
    return c->classId_;
}

// `c` as a T, or null. A component class is tested against each T once (a dynamic_cast) and
// the answer kept by class, so looking a component up by type costs no type test per component.
// Only the game thread looks components up.
template <class T>
T* As(Component* c) {
    const int id = ComponentClassIdOf(c);
    if (id < 0) return dynamic_cast<T*>(c);
    static std::vector<int8_t> known;  // by class id: 0 not yet tested, 1 a T, -1 not a T
    if (static_cast<size_t>(id) >= known.size()) known.resize(static_cast<size_t>(id) + 1, 0);
    int8_t& answer = known[static_cast<size_t>(id)];
    if (answer == 0) answer = dynamic_cast<T*>(c) ? 1 : -1;
    if (answer < 0) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(c);
    } else {
        return dynamic_cast<T*>(c);
    }
}

}  // namespace detail

}  // namespace engine

// Node completes the templates above.
#include "engine/Node.h"
