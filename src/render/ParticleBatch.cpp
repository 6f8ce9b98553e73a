/*
 * Turns the live particles of a world into quads held in two vertex lists. Build empties its
 * lists, walks the particle systems and writes each particle within the depth range as four
 * vertices through Quad: additive ones go straight to `additive`, covering ones to `unsorted_`
 * with a depth record in `order_`. Once every system has been visited, the records are sorted and
 * the quads copied in that order to `blended`. The scratch lists are members that are cleared
 * rather than freed, so their memory is reused by the next call.
 */
#include "render/ParticleBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "engine/ui/UIRoot.h"

namespace render {
namespace {

using engine::Vec3;

// `across` and `along` are half extents: lengths 0.5 and 2 give a quad of 1 by 4. The corners go
// round the outline, which the renderer's indices 0 1 2, 0 2 3 rely on.
void Quad(std::vector<ParticleVertex>& out, const Vec3& centre, const Vec3& across, const Vec3& along,
          const engine::ParticleState& p, float shape) {
    const Vec3 corners[4] = {centre - across - along, centre + across - along, centre + across + along,
                             centre - across + along};
    const float uv[4][2] = {{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}};
    for (int i = 0; i < 4; ++i)
        out.push_back({corners[i].x, corners[i].y, corners[i].z, uv[i][0], uv[i][1], p.color.r, p.color.g,
                       p.color.b, p.color.a, shape, p.variant});
}

// A vector too short to have a direction gives `fallback` unchanged, so the fallback must itself
// have unit length.
Vec3 Normalized(const Vec3& v, const Vec3& fallback) {
    float len = glm::length(v);
    return len > 1e-6f ? v / len : fallback;
}

}  // namespace

void ParticleBatch::Build(const engine::World& world, const engine::Camera& camera, int maxParticles) {
    additive.clear();
    blended.clear();
    unsorted_.clear();
    order_.clear();
    particles = 0;
    systems = 0;
    const engine::Node* eye = camera.node();
    // The lists and counts are already cleared, so a camera without a node gives an empty batch,
    // not the previous one.
    if (!eye) return;
    const Vec3 eyePosition = eye->position();
    const Vec3 eyeForward = eye->forward();
    const Vec3 eyeRight = eye->right();
    const Vec3 eyeUp = eye->up();
    const float farPlane = camera.farClipPlane;

    for (const engine::ParticleSystem* ps : world.FindObjectsOfType<engine::ParticleSystem>()) {
        if (particles >= maxParticles) break;
        if (!ps->enabled() || !ps->isPlaying()) continue;
        const engine::Node* n = ps->node();
        if (((camera.cullingMask >> n->layer()) & 1) == 0) continue;
        // The UI's effects live in its pixel space; the UI pass draws them among its widgets.
        if (engine::UIRoot::Contains(n)) continue;
        states_.clear();
        // Each system gets what is left of the budget: with 3000 allowed and 2900 gathered, the
        // next is asked for 100. Particles culled below do not use it up.
        const int count = ps->Evaluate(states_, maxParticles - particles);
        if (count == 0) continue;
        ++systems;
        const engine::ParticleEmitter& e = ps->emitter;
        const float shape = static_cast<float>(static_cast<int>(e.shape));
        // Flat particles lie in the node's own ground plane.
        const Vec3 planeX = Normalized(n->right(), engine::kRight);
        const Vec3 planeZ = Normalized(n->forward(), engine::kForward);
        std::vector<ParticleVertex>& out = e.additive ? additive : unsorted_;
        for (const engine::ParticleState& p : states_) {
            const float depth = glm::dot(p.position - eyePosition, eyeForward);
            // A velocity quad trails its whole length behind its position, so the margin is the
            // full length, not half. With size 1, length 4 and a far plane of 100, depths from −4
            // to 104 are kept.
            const float reach = std::max(p.size, p.length);
            if (depth < -reach || depth > farPlane + reach) continue;
            const float halfWidth = p.size * 0.5f;
            const float halfLength = p.length * 0.5f;
            Vec3 centre = p.position, across, along;
            if (e.facing == engine::ParticleFacing::Velocity) {
                const Vec3 toEye = Normalized(eyePosition - p.position, -eyeForward);
                // The motion as the camera sees it; the head of the quad leads.
                Vec3 seen = p.velocity - toEye * glm::dot(p.velocity, toEye);
                // Motion straight along the line of sight leaves nothing in `seen`; the camera's
                // up then gives the quad a direction.
                const Vec3 dir = Normalized(seen, eyeUp);
                along = dir * halfLength;
                across = Normalized(glm::cross(dir, toEye), eyeRight) * halfWidth;
                // Moves the centre back by half the length, so the head lies on the particle's
                // position.
                centre -= along;
            } else {
                const float c = std::cos(p.rotation), s = std::sin(p.rotation);
                const Vec3 x = e.facing == engine::ParticleFacing::Horizontal ? planeX : eyeRight;
                const Vec3 y = e.facing == engine::ParticleFacing::Horizontal ? planeZ : eyeUp;
                // At a quarter turn c is 0 and s is 1, so `across` follows y and `along` follows
                // −x.
                across = (x * c + y * s) * halfWidth;
                along = (y * c - x * s) * halfLength;
            }
            if (e.additive) {
                Quad(out, centre, across, along, p, shape);
            } else {
                // Must be recorded before Quad appends: the third covering particle notes 8 as its
                // first vertex.
                order_.push_back({depth, static_cast<int>(unsorted_.size())});
                Quad(out, centre, across, along, p, shape);
            }
            ++particles;
        }
    }
    // Covering particles blend over one another: the farthest go first.
    std::stable_sort(order_.begin(), order_.end(),
                     [](const Far& a, const Far& b) { return a.depth > b.depth; });
    blended.reserve(unsorted_.size());
    for (const Far& f : order_)
        blended.insert(blended.end(), unsorted_.begin() + f.first, unsorted_.begin() + f.first + 4);
}

}  // namespace render
