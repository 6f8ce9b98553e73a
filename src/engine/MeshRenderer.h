#pragma once
// MeshRenderer: draws a mesh at its node's transform with a material. The mesh is shared: the
// model catalogue builds one per model and every spawned copy draws the same one. The renderer
// draws every active, enabled MeshRenderer that its camera's culling mask lets through.

#include <memory>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
  public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Mesh> meshIn, const Vec4& color = Vec4(1.f));

    // What to draw; nothing is drawn while it is null or empty.
    std::shared_ptr<Mesh> mesh;
    // The renderer's own material (changing it changes no other renderer).
    Material material;
    // Draws a soft dark blob on the ground under the mesh (cars, pickups).
    bool castBlobShadow = false;
    // The blob's size relative to the mesh's footprint (x and z extent).
    float blobShadowScale = 1.3f;
    // Draw order within the opaque and within the transparent parts: lower first.
    int sortingOrder = 0;

    // Bounds of the mesh in world space as the node stands now (a point at the node's position
    // when there is no mesh).
    Aabb WorldBounds() const;
    // Drawn with blending: a transparent material, or one whose colour's alpha is below 1 (a
    // blinking car fades even though its material is opaque).
    bool IsTransparent() const;
};

}  // namespace engine
