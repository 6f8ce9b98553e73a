#pragma once
// ParticleSystem: a pooled effect's play state and the description of what it emits. Game code
// plays and stops it; the renderer reads whether it plays and for how long, and draws its
// billboards from that.
//
// The simulation keeps no per-particle state: a particle's birth time and random draws come from
// its index, the emitter's seed and the play count, and where it is follows from its age. So the
// same play draws the same picture, and a system costs nothing while nobody looks at it.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// What one particle looks like; the renderer draws each procedurally.
enum class ParticleShape {
    // A hot short streak, bright at its head (sparks off a wheel, blast debris).
    Spark,
    // A five-pointed star with a halo.
    Star,
    // A thin bright circle with a faint inside (shield bubble, shock waves).
    Ring,
    // A soft, lumpy cloud (dust, smoke).
    Puff,
    // A soft round light.
    Glow,
    // A long thin line, tapered at both ends (speed lines, trails).
    Streak,
    // A jagged lightning bolt, running along the particle's length.
    Bolt,
    // A screen flash: lights the whole picture, brightest at its edges.
    Flash,
};

// How a particle's quad is turned.
enum class ParticleFacing {
    // Towards the camera, turned by the particle's rotation.
    Camera,
    // Flat in the emitter's own x–z plane (rings on the ground).
    Horizontal,
    // Along the particle's motion, as seen by the camera (streaks, sparks).
    Velocity,
};

// Where particles are born, in the emitter node's own frame.
enum class EmitterShape {
    Point,
    // Anywhere inside a ball of `radius`.
    Sphere,
    // On the surface of that ball.
    Shell,
    // On a circle of `radius` in the x–z plane; a burst is spaced evenly round it.
    Circle,
    // Anywhere inside that circle.
    Disc,
};

// What a system emits and how its particles move and change. Lengths are in the emitter node's
// units (so a scaled car scales its effects); times in seconds; angles in degrees.
struct ParticleEmitter {
    ParticleShape shape = ParticleShape::Glow;
    ParticleFacing facing = ParticleFacing::Camera;
    // Light adds to the picture; otherwise the particle covers what is behind it.
    bool additive = true;

    // Particles at the start of each play (of each cycle when the system loops).
    int burst = 0;
    // Particles per second while the system plays.
    float rate = 0.f;
    // Seconds after Play before anything is emitted.
    float delay = 0.f;
    // How long one particle lives; 0 or less: as long as the system plays.
    float lifetime = 1.f;
    // Each particle's lifetime varies by up to this fraction either way.
    float lifetimeSpread = 0.f;

    EmitterShape emitterShape = EmitterShape::Point;
    float radius = 0.f;
    // Centre of the emission in the node's frame.
    Vec3 offset{0.f};

    // Start direction and the half angle of the cone around it (180: every way).
    Vec3 direction{0.f, 1.f, 0.f};
    float spreadAngle = 0.f;
    // Start speed, and how much it varies either way (units per second).
    float speed = 0.f;
    float speedSpread = 0.f;
    // Extra speed away from the emitter centre, along where the particle was born (negative: in).
    float radialSpeed = 0.f;
    // Acceleration in world axes (units per second squared): gravity, or smoke rising.
    Vec3 gravity{0.f};
    // Slows the start motion down: speed falls by e after 1 / drag seconds.
    float drag = 0.f;
    // Turn rate about the node's up axis (orbiting stars, swirling sparkles).
    float swirl = 0.f;
    // Particles stay where they were born in the world (trails) instead of moving with the node.
    bool worldSpace = false;
    // Share of the node's own motion a world-space particle keeps after its birth.
    float inheritVelocity = 0.f;

    // Size (the quad's width) at birth and at death, and how much it varies either way (fraction).
    float startSize = 1.f;
    float endSize = 1.f;
    float sizeSpread = 0.f;
    // Length over width of the quad; velocity-facing quads also stretch by `stretch` × speed
    // (seconds), but never past the way the particle has come.
    float aspect = 1.f;
    float stretch = 0.f;
    // Colour (alpha included) at birth and at death.
    Vec4 startColor{1.f};
    Vec4 endColor{1.f, 1.f, 1.f, 0.f};
    // Share of the life spent fading in.
    float fadeIn = 0.f;
    // Spin of camera-facing quads (either way, chosen per particle); a random start angle when
    // `randomRotation` is set.
    float spin = 0.f;
    bool randomRotation = false;
    // Flicker of brightness, 0 (steady) … 1 (flashing on and off); its rate per second.
    float twinkle = 0.f;
    float twinkleRate = 12.f;

    // Seeds the random draws (systems with the same seed draw alike).
    uint32_t seed = 1;
};

// One particle as it is now, in world units.
struct ParticleState {
    Vec3 position{0.f};
    // Current motion (world units per second); velocity-facing quads follow it.
    Vec3 velocity{0.f};
    // Quad width and length.
    float size = 1.f;
    float length = 1.f;
    Vec4 color{1.f};
    // Turn of a camera-facing quad, radians.
    float rotation = 0.f;
    // Share of its life gone (0 for particles that live as long as the system).
    float age01 = 0.f;
    // A per-particle random number 0 … 1 (the renderer varies bolts and puffs with it).
    float variant = 0.f;
};

class ParticleSystem : public Component {
  public:
    // Seconds of one cycle; a system that does not loop stops by itself after it.
    float duration = 1.f;
    bool loop = true;
    // Starts playing whenever the node becomes active.
    bool playOnAwake = false;
    // What it emits.
    ParticleEmitter emitter;

    // Starts from the beginning (this node's systems below too, with `withChildren`).
    void Play(bool withChildren = true);
    // Stops emitting (and the systems below, with `withChildren`).
    void Stop(bool withChildren = true);
    bool isPlaying() const { return playing_; }
    // Seconds since the last Play.
    float time() const { return time_; }
    // Plays started since the node was built (the renderer reseeds its particles on a change).
    int playCount() const { return playCount_; }
    // The node's motion in the world, units per second (world-space particles leave it behind).
    const Vec3& velocity() const { return velocity_; }
    // Sets the play clock (look tests and benchmarks pose a system at a given moment).
    void SetTime(float seconds) { time_ = seconds; }

    // The longest a particle of this emitter can live, seconds (0: as long as the system).
    float MaxLifetime() const;
    // The most particles alive at once.
    int MaxParticles() const;
    // Appends the particles alive now (at most `limit` of them); returns how many were added.
    int Evaluate(std::vector<ParticleState>& out, int limit) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void PlayOne();
    // Particle `index` of cycle `cycle`, born `age` seconds ago; false when it is not alive.
    bool Particle(int cycle, int index, float age, const Mat4& toWorld, ParticleState& out) const;
    bool playing_ = false;
    float time_ = 0.f;
    int playCount_ = 0;
    Vec3 velocity_{0.f};
    Vec3 lastPosition_{0.f};
    bool hasLastPosition_ = false;
};

}  // namespace engine
