/*
 * Answers geometric questions about a box given by a centre, three axes and half sizes: its
 * axis-aligned bounds, nearest point, contact with a sphere or another box, and ray entry. The
 * methods project offsets from the centre onto the box's axes, so the axes must be unit length and
 * at right angles; nothing here checks or renormalises them. The sphere test builds on
 * ClosestPoint, and no method changes the box.
 */
#include "engine/OrientedBox.h"

#include <cmath>
#include <limits>

namespace engine {

bool Aabb::IsFinite() const {
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(min[i]) || !std::isfinite(max[i])) return false;
    return true;
}

Aabb OrientedBox::Bounds() const {
    Vec3 extent{0.f};
    for (int i = 0; i < 3; ++i) extent += glm::abs(axis[i]) * half[i];
    return {center - extent, center + extent};
}

Vec3 OrientedBox::ClosestPoint(const Vec3& p) const {
    Vec3 d = p - center;
    Vec3 q = center;
    for (int i = 0; i < 3; ++i) q += axis[i] * math::Clamp(glm::dot(d, axis[i]), -half[i], half[i]);
    return q;
}

bool OrientedBox::IntersectsSphere(const Vec3& sphereCenter, float radius) const {
    Vec3 d = ClosestPoint(sphereCenter) - sphereCenter;
    return glm::dot(d, d) <= radius * radius;
}

bool OrientedBox::Overlaps(const OrientedBox& b) const {
    // The 15 axes of the separating-axis test: 3 + 3 face normals and 9 edge cross products.
    // The epsilon keeps near-parallel edges from producing a false separating axis.
    constexpr float kEps = 1e-6f;
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(axis[i], b.axis[j]);
            absR[i][j] = std::abs(r[i][j]) + kEps;
        }
    Vec3 tw = b.center - center;
    float t[3] = {glm::dot(tw, axis[0]), glm::dot(tw, axis[1]), glm::dot(tw, axis[2])};
    const Vec3& a = half;
    const Vec3& e = b.half;

    for (int i = 0; i < 3; ++i) {
        float rb = e[0] * absR[i][0] + e[1] * absR[i][1] + e[2] * absR[i][2];
        if (std::abs(t[i]) > a[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = a[0] * absR[0][j] + a[1] * absR[1][j] + a[2] * absR[2][j];
        float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(tj) > ra + e[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3;
        int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3;
            int j2 = (j + 2) % 3;
            float ra = a[i1] * absR[i2][j] + a[i2] * absR[i1][j];
            float rb = e[j1] * absR[i][j2] + e[j2] * absR[i][j1];
            // Projects the centre offset onto axis[i] × b.axis[j] from the dot products already in
            // r. The cross product is not unit length, but offset and reaches scale alike.
            float tl = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::abs(tl) > ra + rb) return false;
        }
    }
    return true;
}

bool OrientedBox::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, float* distance,
                          Vec3* normal) const {
    Vec3 d = origin - center;
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 1.f;
    for (int i = 0; i < 3; ++i) {
        float o = glm::dot(d, axis[i]);
        float dl = glm::dot(direction, axis[i]);
        // A ray parallel to this pair of faces either misses outright or is not limited by them;
        // dividing by dl would give useless distances.
        if (std::abs(dl) < 1e-12f) {
            if (std::abs(o) > half[i]) return false;
            continue;
        }
        float t1 = (-half[i] - o) / dl;
        float t2 = (half[i] - o) / dl;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tEnter) {
            tEnter = t1;
            enterAxis = i;
            // Moving along +axis means entering through the negative face, so the normal points
            // back against the ray.
            enterSign = dl > 0.f ? -1.f : 1.f;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return false;
    }
    // An entry behind the origin means the origin is inside (or the box is behind it).
    if (enterAxis < 0 || tEnter < 0.f || tEnter > maxDistance) return false;
    if (distance) *distance = tEnter;
    if (normal) *normal = axis[enterAxis] * enterSign;
    return true;
}

}  // namespace engine
