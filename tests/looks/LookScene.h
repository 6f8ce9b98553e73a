#pragma once
// Support for the look tests: an offscreen picture of a World with the real renderer, the
// folder pictures are kept in (MR_LOOKS_DIR, else the test's temporary folder), and a camera
// and sun for a model's portrait.

#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/World.h"
#include "render/FrameStats.h"
#include "render/GlWindow.h"
#include "render/Image.h"
#include "render/RenderTarget.h"
#include "render/Renderer.h"

namespace looktest {

// Draws worlds offscreen at one size; Ready() is false (and why() says why) without a context.
class OffscreenView {
  public:
    OffscreenView(int width, int height);
    bool Ready() const { return ready_; }
    const std::string& why() const { return why_; }
    // Draws one frame of `world` (without stepping it) and reads the picture back.
    render::Image Draw(const engine::World& world);
    // The figures of the last frame drawn.
    const render::FrameStats& stats() const { return stats_; }
    // The renderer drawing the pictures (its passes' own figures).
    const render::Renderer& renderer() const { return *renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    int width_;
    int height_;
    bool ready_ = false;
    std::string why_;
    std::unique_ptr<render::GlWindow> window_;
    std::unique_ptr<render::Renderer> renderer_;
    std::unique_ptr<render::RenderTarget> target_;
    render::FrameStats stats_;
};

// Where a picture named `name` is written.
std::string PicturePath(const std::string& name);
// A main camera at `position` looking at `target`.
engine::Camera* AddCameraLookingAt(engine::World& world, const engine::Vec3& position,
                                   const engine::Vec3& target);
// A sun from the front left and above, with a sky-and-ground ambient.
engine::Light* AddSun(engine::World& world);
// A ground square of `size` at height 0, light grey unless told otherwise.
void AddFloor(engine::World& world, float size,
              const engine::Vec4& color = engine::Vec4(0.62f, 0.64f, 0.66f, 1.f));
// The pixel's colour as 0 … 1 floats.
engine::Vec3 Color(const render::Image& image, int x, int y);

}  // namespace looktest
