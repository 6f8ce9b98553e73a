#pragma once
// Component: behaviour attached to a Node. The loop calls the lifecycle hooks; a component also
// owns the routines and delayed calls it starts, which end with it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {

class Node;
class World;
class Collider;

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

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable was called without a matching OnDisable
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
    int registryIndex_ = -1;
    int steppingDepth_ = 0;
    std::vector<std::unique_ptr<RoutineSlot>> routines_;
    std::vector<InvokeCall> invokes_;
};

}  // namespace engine

// Node completes the templates above.
#include "engine/Node.h"
