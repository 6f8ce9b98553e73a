#pragma once
// Small scenes for the render tests: a camera, a sun, boxes and a ground plane, and a fixture
// that draws a World offscreen and reads the picture back.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/MeshRenderer.h"
#include "engine/World.h"
#include "render/GlWindow.h"
#include "render/Image.h"
#include "render/RenderTarget.h"
#include "render/Renderer.h"

namespace render {
// "Desktop" or "Es" in test names and messages.
void PrintTo(GlApi api, std::ostream* os);
}  // namespace render

namespace rtest {

using engine::Vec3;
using engine::Vec4;

inline constexpr Vec4 kRed{0.9f, 0.1f, 0.1f, 1.f};
inline constexpr Vec4 kGreen{0.2f, 0.7f, 0.2f, 1.f};
inline constexpr Vec4 kBlue{0.1f, 0.2f, 0.9f, 1.f};
inline constexpr Vec4 kSkyTop{0.1f, 0.3f, 0.9f, 1.f};
inline constexpr Vec4 kSkyHorizon{0.9f, 0.9f, 0.95f, 1.f};

// A camera at `position` turned by Euler angles (degrees), tagged as the main camera, with the
// test sky.
engine::Camera* AddCamera(engine::World& world, const Vec3& position, const Vec3& euler = Vec3(0.f));
// A sun shining down and forward, with a neutral hemisphere ambient.
engine::Light* AddSun(engine::World& world);
// A box of `size` centred at `position`.
engine::MeshRenderer* AddBox(engine::World& world, const Vec3& position, const Vec3& size, const Vec4& color,
                             const std::string& name = "box");
// A flat square of `size` facing up at height `y`.
engine::MeshRenderer* AddGround(engine::World& world, float size, float y, const Vec4& color);

// The channel values of a pixel as floats 0 … 1.
Vec3 Channels(const render::Rgba& p);
// True when the pixel's colour is within `tolerance` (0 … 1 per channel) of `expected`.
bool Near(const render::Rgba& p, const Vec3& expected, float tolerance);

// Draws worlds into an offscreen picture; the context kind is the test parameter.
class RenderFixture : public ::testing::TestWithParam<render::GlApi> {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Draws one frame of `world` at the fixture's size (without stepping it).
    render::Image Draw(const engine::World& world);

    int width = 160;
    int height = 120;
    std::unique_ptr<render::GlWindow> window;
    std::unique_ptr<render::Renderer> renderer;
    std::unique_ptr<render::RenderTarget> target;
};

std::string ApiName(const ::testing::TestParamInfo<render::GlApi>& info);

}  // namespace rtest
