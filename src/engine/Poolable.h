#pragma once
// Poolable: components that want to hear when their pooled object is taken from or returned to
// its pool implement this next to Component (class Pickup : public Component, public Poolable).

namespace engine {

class Poolable {
  public:
    virtual ~Poolable() = default;
    // Called after the object has been placed and activated by a spawn, on every reuse too.
    virtual void OnSpawned() {}
    // Called after the object has been deactivated and parked under its pool.
    virtual void OnDespawned() {}
};

}  // namespace engine
