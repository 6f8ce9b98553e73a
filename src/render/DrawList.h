#pragma once
// DrawList: what one camera draws this frame, gathered from the scene graph without touching GL:
// the visible mesh renderers split into opaque (grouped by mesh) and transparent (back to front)
// parts, and the blob shadows under the renderers that cast one.

#include <vector>

#include "engine/Math.h"

namespace engine {
class Camera;
class MeshRenderer;
class World;
}  // namespace engine

namespace render {

// One mesh renderer to draw.
struct DrawItem {
    const engine::MeshRenderer* renderer = nullptr;
    engine::Mat4 model{1.f};
    // Distance in front of the camera of the mesh's centre (sorting).
    float depth = 0.f;
};

// One blob shadow: a unit quad (x and z from −0.5 to 0.5) placed on the ground.
struct ShadowItem {
    engine::Mat4 model{1.f};
    // Darkness at the centre, 0 … 1.
    float strength = 0.f;
};

struct DrawList {
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;
    std::vector<ShadowItem> shadows;
    // Renderers left out as outside the view.
    int culled = 0;

    void Clear();
    // Gathers what `camera` sees in `world`: active, enabled renderers with a mesh, on a layer in
    // the camera's culling mask, inside its view and not fully faded out.
    void Build(const engine::World& world, const engine::Camera& camera);
};

// Darkness of a blob shadow under a fully opaque renderer.
inline constexpr float kBlobShadowStrength = 0.6f;

}  // namespace render
