#include "render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Camera.h"
#include "engine/MeshRenderer.h"
#include "engine/World.h"

namespace render {
namespace {

using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

// The six planes of the view volume, each pointing inwards (from the rows of the clip matrix).
std::array<Vec4, 6> FrustumPlanes(const Mat4& m) {
    auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    std::array<Vec4, 6> planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
                                  row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    for (Vec4& p : planes) {
        float len = glm::length(Vec3(p));
        if (len > 0.f) p /= len;
    }
    return planes;
}

bool SphereVisible(const std::array<Vec4, 6>& planes, const Vec3& centre, float radius) {
    for (const Vec4& p : planes) {
        if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
    }
    return true;
}

// The blob under a renderer: on the ground below its mesh, turned with the node's heading and
// sized by the mesh's footprint.
engine::Mat4 ShadowPlacement(const engine::MeshRenderer& r, const Mat4& model) {
    engine::Aabb local = r.mesh->bounds();
    engine::Aabb world = r.WorldBounds();
    Vec3 size = local.max - local.min;
    Vec3 centre = Vec3(model * Vec4((local.min + local.max) * 0.5f, 1.f));
    Vec3 across = Vec3(model[0]), along = Vec3(model[2]);
    float acrossScale = glm::length(across), alongScale = glm::length(along);
    across.y = 0.f;
    along.y = 0.f;
    Vec3 right = engine::math::Normalized(across), forward = engine::math::Normalized(along);
    if (right == Vec3(0.f) || forward == Vec3(0.f)) {
        // Tipped on its side: fall back to the world-axis footprint.
        right = engine::kRight;
        forward = engine::kForward;
        acrossScale = alongScale = 1.f;
        size = world.max - world.min;
    }
    float scale = r.blobShadowScale;
    Mat4 m(1.f);
    m[0] = Vec4(right * size.x * acrossScale * scale, 0.f);
    m[1] = Vec4(engine::kUp, 0.f);
    m[2] = Vec4(forward * size.z * alongScale * scale, 0.f);
    // Just above the ground so it does not fight the road for depth.
    m[3] = Vec4(centre.x, world.min.y + 0.03f, centre.z, 1.f);
    return m;
}

}  // namespace

void DrawList::Clear() {
    opaque.clear();
    transparent.clear();
    shadows.clear();
    culled = 0;
}

void DrawList::Build(const engine::World& world, const engine::Camera& camera) {
    Clear();
    Mat4 view = camera.worldToCameraMatrix();
    auto planes = FrustumPlanes(camera.projectionMatrix() * view);
    for (engine::MeshRenderer* r : world.FindObjectsOfType<engine::MeshRenderer>()) {
        if (!r->enabled() || !r->mesh || r->mesh->empty()) continue;
        const engine::Node* n = r->node();
        if (((camera.cullingMask >> n->layer()) & 1) == 0) continue;
        if (r->material.color.a <= 0.f) continue;
        const Mat4& model = n->localToWorld();
        engine::Aabb local = r->mesh->bounds();
        Vec3 centre = Vec3(model * Vec4((local.min + local.max) * 0.5f, 1.f));
        Vec3 half = (local.max - local.min) * 0.5f;
        float scale = glm::max(glm::length(Vec3(model[0])),
                               glm::max(glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))));
        float radius = glm::length(half) * scale;
        if (!SphereVisible(planes, centre, radius)) {
            ++culled;
            continue;
        }
        DrawItem item{r, model, Vec3(view * Vec4(centre, 1.f)).z};
        (r->IsTransparent() ? transparent : opaque).push_back(item);
        if (r->castBlobShadow)
            shadows.push_back(
                {ShadowPlacement(*r, model), kBlobShadowStrength * glm::min(r->material.color.a, 1.f)});
    }
    // Opaque: by sorting order, then grouped by mesh so one vertex array serves a run of draws.
    std::stable_sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.renderer->mesh->id() < b.renderer->mesh->id();
    });
    // Transparent: by sorting order, then the farthest first so nearer parts blend over them.
    std::stable_sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.depth > b.depth;
    });
}

}  // namespace render
