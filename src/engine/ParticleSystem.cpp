/*
 * Works out a particle effect on demand from a play clock. PlayOne restarts the clock and raises
 * the play count, and Update moves the clock on and follows the node's smoothed motion. Evaluate
 * turns the clock into the range of births that can still be alive and asks Particle for the state
 * of each. Particle hashes seed, play count, cycle and index into a key, so its result depends on
 * no earlier Evaluate call, only on the current clock, node matrix and velocity.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/Time.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530718f;
// Cycles of a looping burst looked back over (a burst that outlives many cycles is cut).
constexpr int kMaxBurstCycles = 8;
// A jump faster than this between frames is a teleport (a pooled effect put somewhere new).
constexpr float kTeleportSpeed = 2000.f;
// Share of the new frame's motion taken into the smoothed node velocity.
constexpr float kVelocitySmoothing = 0.35f;

// Each step can be undone (a shift-xor or a multiply by an odd number), so different inputs give
// different outputs; 0 stays 0.
uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// The random numbers of one particle: draw `k` of the particle whose key is `base`.
struct Draws {
    uint32_t base;
    float operator()(uint32_t k) const {
        // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
        return static_cast<float>(Hash(base ^ (k * 0x9e3779b9u)) >> 8) * (1.f / 16777216.f);
    }
};

// Equal steps in z cut equal areas from a sphere, so a uniform `u` spreads directions evenly: u =
// 0.5 gives z = 0 on the equator. The max keeps rounding from putting a negative number under the
// root.
Vec3 UnitVector(float u, float v) {
    float z = 2.f * u - 1.f;
    float r = std::sqrt(std::max(0.f, 1.f - z * z));
    float phi = kTwoPi * v;
    return Vec3(r * std::cos(phi), r * std::sin(phi), z);
}

// A direction inside the cone of half angle `spread` degrees around `axis`.
Vec3 InCone(const Vec3& axis, float spread, float u, float v) {
    // An axis too short to normalize falls back to up.
    Vec3 a = glm::length(axis) > 1e-6f ? glm::normalize(axis) : kUp;
    if (spread <= 0.f) return a;
    float cosMax = std::cos(std::min(spread, 180.f) * math::kDeg2Rad);
    // Drawing the cosine evenly, not the angle, keeps directions from crowding round the axis.
    // With spread 180, cosMax is -1 and u = 0.5 gives a direction at right angles to it.
    float cosT = 1.f - u * (1.f - cosMax);
    float sinT = std::sqrt(std::max(0.f, 1.f - cosT * cosT));
    float phi = kTwoPi * v;
    // The helper must not be nearly parallel to `a`, or the cross product would be too short to
    // normalize.
    Vec3 helper = std::abs(a.y) < 0.99f ? kUp : kRight;
    Vec3 t = glm::normalize(glm::cross(helper, a));
    Vec3 b = glm::cross(a, t);
    return a * cosT + (t * std::cos(phi) + b * std::sin(phi)) * sinT;
}

// Where a particle is born; `slot` (0 … 1) places a burst's particles evenly round a circle.
Vec3 BirthOffset(const ParticleEmitter& e, const Draws& r, float slot) {
    switch (e.emitterShape) {
        case EmitterShape::Point:
            return Vec3(0.f);
        case EmitterShape::Sphere:
            // Volume grows with the cube of the distance, so the cube root fills the ball evenly:
            // a draw of 0.125 lands at half the radius.
            return UnitVector(r(1), r(2)) * e.radius * std::cbrt(r(3));
        case EmitterShape::Shell:
            return UnitVector(r(1), r(2)) * e.radius;
        case EmitterShape::Circle: {
            // A negative slot means no even spacing, and the angle is drawn instead; slot 0.25 is
            // a quarter turn.
            float a = kTwoPi * (slot >= 0.f ? slot : r(1));
            return Vec3(std::cos(a), 0.f, std::sin(a)) * e.radius;
        }
        case EmitterShape::Disc: {
            float a = kTwoPi * r(1);
            // Area grows with the square of the distance, hence the square root: a draw of 0.25
            // lands at half the radius.
            return Vec3(std::cos(a), 0.f, std::sin(a)) * e.radius * std::sqrt(r(3));
        }
    }
    return Vec3(0.f);
}

// A positive quarter turn takes +x to -z; height is unchanged.
Vec3 TurnAboutUp(const Vec3& p, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return Vec3(c * p.x + s * p.z, p.y, -s * p.x + c * p.z);
}

}  // namespace

// The play count enters every particle's key, so a replay draws new numbers. Forgetting the last
// position makes the next followed frame record where the node is without reading a speed from it.
void ParticleSystem::PlayOne() {
    playing_ = true;
    time_ = 0.f;
    ++playCount_;
    hasLastPosition_ = false;
    velocity_ = Vec3(0.f);
}

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        PlayOne();
        return;
    }
    for (ParticleSystem* p : node()->GetComponentsInChildren<ParticleSystem>(true)) p->PlayOne();
}

// Evaluate returns nothing while playing_ is false, so particles already out disappear at once;
// the clock and play count keep their values.
void ParticleSystem::Stop(bool withChildren) {
    if (!withChildren) {
        playing_ = false;
        return;
    }
    for (ParticleSystem* p : node()->GetComponentsInChildren<ParticleSystem>(true)) p->playing_ = false;
}

void ParticleSystem::OnEnable() {
    hasLastPosition_ = false;
    velocity_ = Vec3(0.f);
    if (playOnAwake) PlayOne();
}

void ParticleSystem::OnDisable() {
    playing_ = false;
}

void ParticleSystem::Update() {
    // The node's motion, smoothed: the car moves in physics steps that do not match the frames.
    // Only the drawn particles use it, so a run that draws nothing does not follow the node.
    if (Application::drawsFrames) {
        const Vec3 position = node()->position();
        if (hasLastPosition_ && Time::deltaTime > 0.f) {
            Vec3 v = (position - lastPosition_) / Time::deltaTime;
            // On a teleport the old velocity stands in as the sample, which leaves the smoothed
            // value unchanged.
            if (glm::length(v) > kTeleportSpeed) v = velocity_;
            // From rest, a node moving at a steady 100 units a second reads 35 after one frame and
            // 57.75 after two.
            velocity_ += (v - velocity_) * kVelocitySmoothing;
        }
        lastPosition_ = position;
        hasLastPosition_ = true;
    }
    if (!playing_) return;
    time_ += Time::deltaTime;
    // The clock starts at Play, so `duration` includes the emitter's delay.
    if (!loop && time_ >= duration) playing_ = false;
}

// A lifetime of 2 with a spread of 0.25 gives 2.5. Callers read 0 as no limit on age.
float ParticleSystem::MaxLifetime() const {
    if (emitter.lifetime <= 0.f) return 0.f;
    return emitter.lifetime * (1.f + std::max(emitter.lifetimeSpread, 0.f));
}

int ParticleSystem::MaxParticles() const {
    const float life = MaxLifetime();
    int bursts = 1;
    // With life 2.5 and duration 1, particles of four cycles can overlap: ceil(2.5) + 1. The cap
    // matches the range of cycles Evaluate walks.
    if (loop && life > 0.f && duration > 0.f)
        bursts = std::min(static_cast<int>(std::ceil(life / duration)) + 1, kMaxBurstCycles + 1);
    float emitting = life > 0.f ? life : duration;
    int fromRate = emitter.rate > 0.f ? static_cast<int>(std::ceil(emitter.rate * emitting)) + 1 : 0;
    return std::max(emitter.burst, 0) * bursts + fromRate;
}

bool ParticleSystem::Particle(int cycle, int index, float age, const Mat4& toWorld,
                              ParticleState& out) const {
    const ParticleEmitter& e = emitter;
    // Rate particles pass cycle -1, which becomes 0 here, so they share no cycle number with a
    // burst. Hashing in layers keeps index and cycle from cancelling each other.
    const uint32_t key =
        Hash(e.seed ^
             Hash(static_cast<uint32_t>(playCount_) * 0x85ebca6bu ^
                  Hash(static_cast<uint32_t>(cycle + 1) * 0xc2b2ae35u ^ Hash(static_cast<uint32_t>(index)))));
    const Draws r{key};
    float life = 0.f;
    if (e.lifetime > 0.f) {
        life = e.lifetime * (1.f + e.lifetimeSpread * (2.f * r(0) - 1.f));
        if (age >= life || life <= 0.f) return false;
    }
    if (age < 0.f) return false;
    // Particles without a lifetime stay at 0, and so keep their start size and colour.
    const float a = life > 0.f ? age / life : 0.f;

    const float slot =
        cycle >= 0 && e.burst > 0 ? static_cast<float>(index) / static_cast<float>(e.burst) : -1.f;
    const Vec3 born = BirthOffset(e, r, slot);
    const float speed = e.speed + e.speedSpread * (2.f * r(6) - 1.f);
    Vec3 v = InCone(e.direction, e.spreadAngle, r(4), r(5)) * speed;
    if (e.radialSpeed != 0.f && glm::length(born) > 1e-6f) v += glm::normalize(born) * e.radialSpeed;
    // The distance covered under exponentially falling speed, in closed form, so any age can be
    // asked for directly. Drag 2 at age 1 gives about 0.43 seconds' worth of travel; the limit is
    // 1 / drag.
    const float travel = e.drag > 0.f ? (1.f - std::exp(-e.drag * age)) / e.drag : age;
    const float slow = e.drag > 0.f ? std::exp(-e.drag * age) : 1.f;
    Vec3 local = born + v * travel;
    Vec3 localVelocity = v * slow;
    if (e.swirl != 0.f) {
        const float w = e.swirl * math::kDeg2Rad;
        const Vec3 turned = TurnAboutUp(local, w * age);
        // The orbit's own motion: up × r turned the same way, at w radians a second.
        localVelocity = TurnAboutUp(localVelocity, w * age) + Vec3(turned.z, 0.f, -turned.x) * w;
        local = turned;
    }
    // Added after the swirl, so particles orbit the emission centre and not the node's origin.
    local += e.offset;

    Vec3 birth = Vec3(toWorld * Vec4(born + e.offset, 1.f));
    // Gravity is added after the matrix, so the node's rotation and scale do not affect it.
    Vec3 position = Vec3(toWorld * Vec4(local, 1.f)) + 0.5f * e.gravity * age * age;
    Vec3 velocity = Vec3(toWorld * Vec4(localVelocity, 0.f)) + e.gravity * age;
    if (e.worldSpace) {
        // Born where the node was `age` seconds ago, keeping a share of its motion since.
        birth -= velocity_ * age;
        // At node velocity 10, age 0.5 and inheritVelocity 0.2 the particle sits 4 units behind
        // the node-bound position, and its birth point 5.
        position -= velocity_ * (age * (1.f - e.inheritVelocity));
        velocity += velocity_ * e.inheritVelocity;
    }

    // Only the x axis is measured, so the size follows that axis when the node is scaled unevenly.
    const float scale = glm::length(Vec3(toWorld[0]));
    const float size =
        math::Lerp(e.startSize, e.endSize, a) * (1.f + e.sizeSpread * (2.f * r(7) - 1.f)) * scale;
    Vec4 color = glm::mix(e.startColor, e.endColor, a);
    if (e.fadeIn > 0.f && life > 0.f) color.a *= std::clamp(a / e.fadeIn, 0.f, 1.f);
    // The factor swings between 1 and 1 - twinkle; the drawn phase keeps particles from flickering
    // in step.
    if (e.twinkle > 0.f)
        color.a *= 1.f - e.twinkle * 0.5f * (1.f + std::sin((age * e.twinkleRate + r(8)) * kTwoPi));
    // Invisible particles count as not alive, so they use up none of Evaluate's limit.
    if (color.a <= 0.f || size <= 0.f) return false;

    out.position = position;
    out.velocity = velocity;
    out.size = size;
    // A streak is never longer than the way it has come.
    const float stretched = std::min(glm::length(velocity) * e.stretch, glm::length(position - birth));
    out.length = size * e.aspect + stretched;
    out.color = color;
    const float turn = r(10) < 0.5f ? -1.f : 1.f;
    out.rotation = (e.randomRotation ? r(9) * kTwoPi : 0.f) + e.spin * math::kDeg2Rad * age * turn;
    out.age01 = a;
    out.variant = r(11);
    return true;
}

int ParticleSystem::Evaluate(std::vector<ParticleState>& out, int limit) const {
    if (!playing_ || limit <= 0 || !node()) return 0;
    const ParticleEmitter& e = emitter;
    const float t = time_ - e.delay;
    if (t < 0.f) return 0;
    const Mat4& toWorld = node()->localToWorld();
    const float life = MaxLifetime();
    int added = 0;
    ParticleState p;
    // Returns false only when the limit is reached; a dead particle still returns true, so the
    // loops go on to the next one.
    auto take = [&](int cycle, int index, float age) {
        if (added >= limit) return false;
        if (Particle(cycle, index, age, toWorld, p)) {
            out.push_back(p);
            ++added;
        }
        return true;
    };

    if (e.burst > 0) {
        int first = 0, last = 0;
        if (loop && life > 0.f && duration > 0.f) {
            last = static_cast<int>(std::floor(t / duration));
            // At t = 5.3 with duration 1 and life 2.5, cycles 2 to 5 can still have live
            // particles.
            first =
                std::max({0, static_cast<int>(std::floor((t - life) / duration)), last - kMaxBurstCycles});
        }
        for (int c = first; c <= last; ++c) {
            const float age = t - static_cast<float>(c) * duration;
            for (int i = 0; i < e.burst; ++i)
                if (!take(c, i, age)) return added;
        }
    }
    if (e.rate > 0.f) {
        // `t` counts from the end of the delay, so the end of the play is shifted too: duration 1
        // with delay 0.2 emits until t = 0.8.
        const float emitUntil = loop ? t : std::min(t, duration - e.delay);
        if (emitUntil < 0.f) return added;
        const int last = static_cast<int>(std::floor(emitUntil * e.rate));
        int first = 0;
        // Particle k is born at k / rate. With rate 10, life 2.5 and t = 4, only 15 to 40 can be
        // alive; without a lifetime the walk goes back to 0.
        if (life > 0.f) first = std::max(0, static_cast<int>(std::ceil((t - life) * e.rate)));
        // Newest first, so a cut drops the oldest particles.
        for (int k = last; k >= first; --k) {
            const float age = t - static_cast<float>(k) / e.rate;
            if (!take(-1, k, age)) return added;
        }
    }
    return added;
}

}  // namespace engine
