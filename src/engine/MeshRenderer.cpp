#include "engine/MeshRenderer.h"

#include <utility>

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> meshIn, const Vec4& color) : mesh(std::move(meshIn)) {
    material.color = color;
}

Aabb MeshRenderer::WorldBounds() const {
    Node* n = node();
    Vec3 origin = n ? n->position() : Vec3(0.f);
    if (!mesh || mesh->vertexCount() == 0) return Aabb{origin, origin};
    Aabb local = mesh->bounds();
    Mat4 m = n ? n->localToWorld() : Mat4(1.f);
    // The centre moves with the transform; the half size along each world axis is the sum of the
    // absolute transformed half axes.
    Vec3 centre = Vec3(m * Vec4((local.min + local.max) * 0.5f, 1.f));
    Vec3 half = (local.max - local.min) * 0.5f;
    Vec3 extent =
        glm::abs(Vec3(m[0])) * half.x + glm::abs(Vec3(m[1])) * half.y + glm::abs(Vec3(m[2])) * half.z;
    return Aabb{centre - extent, centre + extent};
}

bool MeshRenderer::IsTransparent() const {
    return material.transparent || material.color.a < 0.999f;
}

}  // namespace engine
