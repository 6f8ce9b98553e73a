// The speed-up radial blur, offscreen: it smears the edges of the picture and leaves its centre
// sharp, costs one copy of the frame at an eighth of its size and a few screen passes (never a
// second drawing of the scene), and works on multisampled frames too.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "TestScene.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace {

using engine::Vec3;
using engine::Vec4;
using rtest::RenderFixture;

class PostEffectRender : public RenderFixture {
  protected:
    // A wall of small red and blue tiles filling the view: every pixel has detail to smear.
    engine::Camera* BuildTiles(engine::World& world) {
        engine::Camera* cam = rtest::AddCamera(world, Vec3(0.f));
        rtest::AddSun(world);
        for (int y = -6; y <= 6; ++y)
            for (int x = -9; x <= 9; ++x)
                rtest::AddBox(world, Vec3(static_cast<float>(x), static_cast<float>(y), 10.f),
                              Vec3(1.f, 1.f, 0.2f), (x + y) % 2 == 0 ? rtest::kRed : rtest::kBlue, "tile");
        return cam;
    }
    // Pixels in the square of `half` around (x, y) that differ by more than a rounding step.
    static int Changed(const render::Image& a, const render::Image& b, int x, int y, int half) {
        int n = 0;
        for (int j = y - half; j <= y + half; ++j)
            for (int i = x - half; i <= x + half; ++i) {
                render::Rgba p = a.At(i, j), q = b.At(i, j);
                if (std::abs(p.r - q.r) > 2 || std::abs(p.g - q.g) > 2 || std::abs(p.b - q.b) > 2) ++n;
            }
        return n;
    }
};

TEST_P(PostEffectRender, TheBlurSmearsTheEdgesAndLeavesTheCentreSharp) {
    engine::World world;
    engine::Camera* cam = BuildTiles(world);
    render::Image sharp = Draw(world);
    const render::FrameStats off = renderer->lastFrame();
    cam->postEffect = true;
    render::Image blurred = Draw(world);
    const render::FrameStats on = renderer->lastFrame();

    EXPECT_EQ(Changed(sharp, blurred, width / 2, height / 2, 6), 0) << "the centre should stay sharp";
    const int edge = Changed(sharp, blurred, 6, height / 2, 5) + Changed(sharp, blurred, width - 7, 8, 5);
    // Two squares of 11 × 11 pixels: most of them should change.
    EXPECT_GT(edge, 121) << "the edges should be smeared";

    // One copy of the frame at an eighth of its size, two blur passes and the composite.
    EXPECT_EQ(on.postCopies, 1);
    EXPECT_EQ(on.postWidth, width / 8);
    EXPECT_EQ(on.postHeight, height / 8);
    EXPECT_EQ(on.drawCalls - off.drawCalls, 3);
    EXPECT_EQ(on.triangles - off.triangles, 3);
    EXPECT_EQ(off.postCopies, 0);
}

TEST_P(PostEffectRender, NoStrengthOrNoSpacingMeansNoBlur) {
    engine::World world;
    engine::Camera* cam = BuildTiles(world);
    render::Image sharp = Draw(world);
    cam->postEffect = true;
    for (auto [strength, spacing] : {std::pair{0.f, 0.17f}, std::pair{1.3f, 0.f}}) {
        cam->blurStrength = strength;
        cam->blurSampleDist = spacing;
        render::Image image = Draw(world);
        EXPECT_EQ(Changed(sharp, image, width / 2, height / 2, width / 2), 0);
        EXPECT_EQ(renderer->lastFrame().postCopies, 0);
    }
}

TEST_P(PostEffectRender, AMovedCentreKeepsThatPlaceSharp) {
    engine::World world;
    engine::Camera* cam = BuildTiles(world);
    render::Image sharp = Draw(world);
    cam->postEffect = true;
    cam->blurCenter = engine::Vec2(0.25f, 0.5f);
    render::Image image = Draw(world);
    EXPECT_EQ(Changed(sharp, image, width / 4, height / 2, 5), 0);
    EXPECT_GT(Changed(sharp, image, width - 7, height / 2, 5), 30);
}

TEST_P(PostEffectRender, AMultisampledFrameIsResolvedOnceThenCopied) {
    render::RenderTarget msaa;
    if (!msaa.Create(width, height, 4)) GTEST_SKIP() << "no multisampled target on this driver";
    engine::World world;
    engine::Camera* cam = BuildTiles(world);
    msaa.Bind();
    renderer->Render(world, width, height);
    render::Image sharp = msaa.Read();
    cam->postEffect = true;
    msaa.Bind();
    renderer->Render(world, width, height);
    render::Image blurred = msaa.Read();
    EXPECT_EQ(renderer->lastFrame().postCopies, 2);
    EXPECT_EQ(Changed(sharp, blurred, width / 2, height / 2, 6), 0);
    EXPECT_GT(Changed(sharp, blurred, 6, height / 2, 5), 30);
}

TEST_P(PostEffectRender, TheWindowsOwnFrameIsBlurredMultisampledOrNot) {
    for (int samples : {0, 4}) {
        SCOPED_TRACE(samples);
        render::GlWindowOptions o;
        o.width = width;
        o.height = height;
        o.hidden = true;
        o.vsync = false;
        o.samples = samples;
        o.api = GetParam();
        std::string error;
        auto own = render::GlWindow::Create(o, &error);
        if (!own) continue;
        render::Renderer r;
        ASSERT_TRUE(r.Init(own->isGles(), &error)) << error;
        engine::World world;
        BuildTiles(world)->postEffect = true;
        engine::LogCapture log;
        render::RenderTarget::BindDefault();
        const render::FrameStats stats = r.Render(world, width, height);
        // One copy, or a resolve and a copy when the window's buffer is multisampled.
        EXPECT_GE(stats.postCopies, 1);
        EXPECT_LE(stats.postCopies, 2);
        EXPECT_FALSE(log.Contains("Post effect")) << "the blur gave up";
        std::printf("window with %d samples: %d copies\n", samples, stats.postCopies);
    }
}

INSTANTIATE_TEST_SUITE_P(Contexts, PostEffectRender,
                         ::testing::Values(render::GlApi::Desktop, render::GlApi::Es), rtest::ApiName);

}  // namespace
