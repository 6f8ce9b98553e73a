#pragma once
// ParticleBatch: the billboards of every playing particle system one camera sees, built on the
// CPU without touching GL: one vertex list for light that adds to the picture and one, sorted
// back to front, for clouds that cover it. Four vertices per particle; the quads share one index
// pattern.

#include <vector>

#include "engine/ParticleSystem.h"

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace render {

// One corner of a particle's quad.
struct ParticleVertex {
    float x, y, z;
    // Corner in the quad, −1 … 1 each way (y runs along a streak, towards its head).
    float u, v;
    float r, g, b, a;
    // ParticleShape as a number, and the particle's own random number.
    float shape, variant;
};

class ParticleBatch {
  public:
    // Particles drawn in one frame at most; the newest are kept (about 6,000 triangles).
    static constexpr int kMaxParticles = 3000;

    // Gathers what `camera` sees: active, enabled, playing systems on a layer in its culling
    // mask, at most `maxParticles` particles in all.
    void Build(const engine::World& world, const engine::Camera& camera, int maxParticles = kMaxParticles);

    // Additive particles, in system order.
    std::vector<ParticleVertex> additive;
    // Covering particles, the farthest first.
    std::vector<ParticleVertex> blended;
    // Particles and systems gathered.
    int particles = 0;
    int systems = 0;

  private:
    struct Far {
        float depth;
        int first;
    };
    std::vector<engine::ParticleState> states_;
    std::vector<ParticleVertex> unsorted_;
    std::vector<Far> order_;
};

}  // namespace render
