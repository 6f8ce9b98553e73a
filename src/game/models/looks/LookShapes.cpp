#include "game/models/looks/LookShapes.h"

#include <cmath>

#include "engine/Mesh.h"

namespace game::looks {

Vec4 Hex(uint32_t rgb) {
    return Vec4(static_cast<float>((rgb >> 16) & 0xff) / 255.f, static_cast<float>((rgb >> 8) & 0xff) / 255.f,
                static_cast<float>(rgb & 0xff) / 255.f, 1.f);
}

Vec4 Shade(const Vec4& color, float factor) {
    Vec3 c(color);
    if (factor <= 1.f) {
        c *= factor;
    } else {
        c = glm::mix(c, Vec3(1.f), glm::min(factor - 1.f, 1.f));
    }
    return Vec4(glm::clamp(c, Vec3(0.f), Vec3(1.f)), color.a);
}

Mat4 At(const Vec3& position, const Vec3& euler, const Vec3& scale) {
    return engine::math::TRS(position, engine::math::Euler(euler), scale);
}

Mat4 Mirrored(const Mat4& placement) {
    Mat4 flip(1.f);
    flip[0][0] = -1.f;
    return flip * placement;
}

void AddSide(Mesh& mesh, const std::vector<Vec2>& outline, float width, const Vec4& color,
             const Vec3& center) {
    // The outline's x runs forward: a quarter turn about y takes the prism's x to the model's z.
    mesh.AddPrism(At(center, Vec3(0.f, -90.f, 0.f)), outline, width, color);
}

void AddRod(Mesh& mesh, const Vec3& a, const Vec3& b, float radius, int segments, const Vec4& color) {
    const Vec3 d = b - a;
    const float length = glm::length(d);
    if (length < 1e-5f) return;
    const Vec3 dir = d / length;
    // The rotation that takes the cylinder's y axis onto the rod.
    engine::Quat turn = engine::math::Identity();
    const float cosine = glm::dot(engine::kUp, dir);
    if (cosine < -0.9999f) {
        turn = glm::angleAxis(glm::pi<float>(), engine::kRight);
    } else if (cosine < 0.9999f) {
        turn = glm::angleAxis(std::acos(cosine), glm::normalize(glm::cross(engine::kUp, dir)));
    }
    mesh.AddCylinder(engine::math::TRS((a + b) * 0.5f, turn, Vec3(1.f)), radius, radius, length, segments,
                     color);
}

void AddWheel(Mesh& mesh, const Mat4& placement, float radius, float width, const Vec4& tyre, const Vec4& rim,
              int segments) {
    const Mat4 axle = placement * At(Vec3(0.f), Vec3(0.f, 0.f, 90.f));
    mesh.AddCylinder(axle, radius, radius, width, segments, tyre);
    const float rimRadius = radius * 0.58f;
    const float rimWidth = width + 0.04f;
    mesh.AddCylinder(axle, rimRadius, rimRadius, rimWidth, 6, rim, false, true);
    // A bar across each face of the rim, in the tyre's colour: the spin shows even at a distance.
    mesh.AddBox(placement, Vec3(rimWidth + 0.04f, rimRadius * 0.35f, rimRadius * 1.7f), Shade(tyre, 1.35f));
}

void AddBoxAt(Mesh& mesh, const Vec3& position, const Vec3& size, const Vec4& color, const Vec3& euler) {
    mesh.AddBox(At(position, euler), size, color);
}

}  // namespace game::looks
