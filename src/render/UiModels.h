#pragma once
// UiModels: the mesh renderers that live in the UI (a hero on the score screen). They are the
// enabled renderers on active nodes below a UIRoot whose layer a UI camera draws. Each UI camera's
// models are drawn right after its widgets, flat on the screen: the UI's world space (pixels from
// the centre, y up, z into the screen) maps straight to the framebuffer, with no perspective, lit
// like the 3D scene and depth tested among themselves.

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/UIRect.h"
#include "render/FrameStats.h"
#include "render/LitProgram.h"
#include "render/MeshCache.h"

namespace engine {
class Light;
class Mesh;
class MeshRenderer;
class UICamera;
class World;
}  // namespace engine

namespace render {

// One UI model to draw.
struct UiModelItem {
    const engine::MeshRenderer* renderer = nullptr;
    // Node to UI space, with depth measured in the same pixels as x and y.
    engine::Mat4 model{1.f};
    // Scissor rectangle in framebuffer pixels, from a clipping panel above it.
    bool clipped = false;
    engine::UIRect clip;
    // Depth of the mesh's centre (sorting the transparent ones, farthest first).
    float depth = 0.f;
};

// Half the depth range drawn, in UI pixels either side of the screen plane.
inline constexpr float kUiModelDepthRange = 4000.f;

class UiModels {
  public:
    UiModels() = default;
    UiModels(const UiModels&) = delete;
    UiModels& operator=(const UiModels&) = delete;

    // Builds the lit shader for the current context; false with the reason in `error`.
    bool Init(bool gles, std::string* error);
    // Gathers the models each of `cameras` (in drawing order) draws on a `width` × `height`
    // framebuffer; reads the world only.
    void Collect(const engine::World& world, const std::vector<engine::UICamera*>& cameras, int width,
                 int height);
    // Whether camera `index` of the last Collect has models to draw.
    bool Has(size_t index) const { return index < groups_.size() && !groups_[index].empty(); }
    // The models camera `index` draws, opaque ones first, then the transparent farthest first.
    const std::vector<UiModelItem>& Group(size_t index) const;
    // Models gathered for all cameras together.
    int count() const { return count_; }
    // Draws camera `index`'s models over the bound framebuffer against a cleared depth buffer;
    // adds the draw calls and triangles to `stats`. Leaves blending and depth testing off.
    void Draw(size_t index, FrameStats& stats);
    // Frees GPU copies of meshes that are gone (called once a frame, after the models are drawn).
    // In the first frame to spare (Application::framesToSpare) it also readies the shader for the
    // states models draw in, on a triangle that covers no pixel: a software rasteriser compiles a
    // program for each set of states at its first draw, which would otherwise land on the frame
    // the menu first shows its heroes, right after the loading screen.
    void EndFrame(FrameStats& stats);

    // The projection from UI space to clip space on a screen of `screenWidth` × `screenHeight`.
    static engine::Mat4 Projection(int screenWidth, int screenHeight);

  private:
    void WarmUp();

    bool ready_ = false;
    bool warm_ = false;
    // Three corners in one point, for the warm-up.
    std::shared_ptr<engine::Mesh> point_;
    LitProgram lit_;
    MeshCache meshes_;
    std::vector<std::vector<UiModelItem>> groups_;
    int count_ = 0;
    int width_ = 1;
    int height_ = 1;
    int frame_ = 0;
    Lighting lighting_;
};

}  // namespace render
