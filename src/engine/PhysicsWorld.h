#pragma once
// Arcade physics: box colliders, bodies, trigger events, ray casts and overlaps.

namespace engine {

class PhysicsWorld {
  public:
    // Advances bodies by `dt` seconds and delivers trigger enter events.
    void Step(float dt);
};

}  // namespace engine
