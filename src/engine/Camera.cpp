/*
 * Builds the view and projection matrices from the node's pose and the public settings, and takes
 * world points through both to viewport shares and then to pixels. The matrices are computed anew
 * on each call, so a changed field or a moved node counts at once.
 */
#include "engine/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/World.h"

namespace engine {

float Camera::aspect() const {
    return pixelHeight_ > 0 ? static_cast<float>(pixelWidth_) / static_cast<float>(pixelHeight_) : 1.f;
}

void Camera::SetPixelSize(int width, int height) {
    pixelWidth_ = glm::max(width, 1);
    pixelHeight_ = glm::max(height, 1);
}

Mat4 Camera::worldToCameraMatrix() const {
    Node* n = node();
    if (!n) return Mat4(1.f);
    // The conjugate is the inverse rotation only for a unit quaternion, hence the normalize.
    Mat4 rotation = glm::mat4_cast(glm::conjugate(glm::normalize(n->rotation())));
    // The translation is applied to a point first, then the rotation, so the point is made
    // relative to the camera before it is turned.
    return glm::translate(rotation, -n->position());
}

Mat4 Camera::projectionMatrix() const {
    float nearPlane = glm::max(nearClipPlane, 1e-4f);
    // Keeps the far plane beyond the near one, as equal planes would divide by zero in the
    // projection.
    float farPlane = glm::max(farClipPlane, nearPlane * 1.001f);
    float fov = math::Clamp(fieldOfView, 1.f, 179.f) * math::kDeg2Rad;
    // Left-handed: w = +z, so points in front of the camera (z > 0) are the visible ones.
    return glm::perspectiveLH_NO(fov, aspect(), nearPlane, farPlane);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    Vec4 view = worldToCameraMatrix() * Vec4(world, 1.f);
    Vec4 clip = projectionMatrix() * view;
    // A point level with the camera has w near 0 and no usable projection, so it is reported at
    // the picture's centre.
    if (glm::abs(clip.w) < 1e-6f) return Vec3(0.5f, 0.5f, view.z);
    Vec2 ndc = Vec2(clip) / clip.w;
    // Maps −1 … 1 to 0 … 1: 0.5 becomes 0.75. The depth stays in world units.
    return Vec3(ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    Vec3 v = WorldToViewportPoint(world);
    return Vec3(v.x * static_cast<float>(pixelWidth_), v.y * static_cast<float>(pixelHeight_), v.z);
}

Camera* Camera::main() {
    World* w = World::Current();
    if (!w) return nullptr;
    for (Camera* c : w->FindObjectsOfType<Camera>()) {
        if (c->enabled() && c->node()->CompareTag(kMainCameraTag)) return c;
    }
    return nullptr;
}

}  // namespace engine
