// The particle pass of the real renderer, offscreen: a playing effect draws where its node is and
// nothing once it stops, the same play draws the same picture, particles are hidden behind walls
// and every playing system goes out in one draw per blend mode.
#include <gtest/gtest.h>

#include <cstdlib>

#include "TestScene.h"
#include "engine/Layers.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"

namespace {

using engine::ParticleSystem;
using engine::Vec3;
using engine::Vec4;
using rtest::RenderFixture;

// Every test here runs once per OpenGL flavour listed at the end of the file. The helpers build a
// scene with known light, and the tests compare pixels and the renderer's frame counters.
class ParticleRender : public RenderFixture {
  protected:
    // A camera at the origin looking along +z at a flat black background.
    engine::Camera* Camera(engine::World& world) {
        engine::Camera* c = rtest::AddCamera(world, Vec3(0.f));
        // On black, any brightness a test measures comes from what it placed in the scene, which
        // is why limits as low as 0.5 can stand for no light.
        c->clearFlags = engine::CameraClearFlags::SolidColor;
        c->backgroundColor = Vec4(0.f, 0.f, 0.f, 1.f);
        return c;
    }
    // A burst of warm lights at `at`.
    ParticleSystem* Burst(engine::World& world, const Vec3& at, uint32_t seed = 3) {
        // The system is returned without being played, so a test can still change the emitter
        // before calling Play. Size and colour are equal at start and end, so neither shifts with
        // a particle's age and the moment of drawing matters less.
        engine::Node* n = world.CreateNode("burst");
        n->SetPosition(at);
        auto* ps = n->AddComponent<ParticleSystem>();
        ps->loop = false;
        ps->duration = 1.f;
        auto& e = ps->emitter;
        e.shape = engine::ParticleShape::Glow;
        // The particle and triangle counts expected further down are multiples of this 24.
        e.burst = 24;
        e.lifetime = 0.9f;
        e.emitterShape = engine::EmitterShape::Sphere;
        e.radius = 0.8f;
        e.startSize = 0.9f;
        e.endSize = 0.9f;
        e.startColor = Vec4(1.f, 0.8f, 0.2f, 1.f);
        e.endColor = Vec4(1.f, 0.8f, 0.2f, 1.f);
        e.seed = seed;
        return ps;
    }
    // Summed brightness of a square of `half` pixels around (x, y), rows from the top.
    static float Light(const render::Image& image, int x, int y, int half) {
        // Both ends are included, so half = 4 sums 81 pixels and a limit of 20 means about 0.25
        // per pixel over the three channels together. Nothing is clamped here: the square must lie
        // inside the picture.
        float sum = 0.f;
        for (int j = y - half; j <= y + half; ++j)
            for (int i = x - half; i <= x + half; ++i) {
                const Vec3 c = rtest::Channels(image.At(i, j));
                sum += c.r + c.g + c.b;
            }
        return sum;
    }
    static int Differences(const render::Image& a, const render::Image& b) {
        // This counts differing stored values, not whole pixels, and ignores steps of up to 2 as
        // rounding. Both images must have the same size, since a's length also indexes b.
        int n = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i)
            if (std::abs(int(a.pixels[i]) - int(b.pixels[i])) > 2) ++n;
        return n;
    }
};

TEST_P(ParticleRender, APlayingBurstLightsItsNodeAndNothingOnceStoppedOrFinished) {
    engine::World world;
    Camera(world);
    // Ahead and to the right: the right half of the picture.
    ParticleSystem* ps = Burst(world, Vec3(2.5f, 0.f, 10.f));
    ps->Play();
    world.Step(0.1f);
    render::Image lit = Draw(world);
    const int cx = width / 2, cy = height / 2;
    const Vec3 screen = engine::Camera::main()->WorldToScreenPoint(ps->node()->position());
    // Screen points count y from the bottom while image rows count from the top, so y = 0 becomes
    // row height - 1.
    const int px = static_cast<int>(screen.x), py = height - 1 - static_cast<int>(screen.y);
    EXPECT_GT(Light(lit, px, py, 4), 20.f) << "no light where the burst is";
    EXPECT_LT(Light(lit, cx - 50, cy, 4), 0.5f) << "light far from the burst";
    EXPECT_GT(renderer->lastFrame().particles, 20);

    // No world step comes between Stop and the next Draw, so stopping has to clear the picture at
    // once rather than let the particles fade.
    ps->Stop();
    EXPECT_LT(Light(Draw(world), px, py, 4), 0.5f) << "a stopped burst still draws";
    EXPECT_EQ(renderer->lastFrame().particles, 0);

    ps->Play();
    // Fifteen steps make 1.5 seconds, past both the duration of 1 and the particle lifetime of
    // 0.9, so the effect has to end by itself.
    for (int i = 0; i < 15; ++i) world.Step(0.1f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_LT(Light(Draw(world), px, py, 4), 0.5f) << "a finished burst still draws";
}

TEST_P(ParticleRender, TheSamePlayDrawsTheSamePicture) {
    // Each call builds a fresh world, so no particle state carries over and the seed is the only
    // input that varies. The speed and wide spread make the particles travel for 0.2 seconds, so
    // motion is compared as well as starting places.
    auto picture = [&](uint32_t seed) {
        engine::World world;
        Camera(world);
        ParticleSystem* ps = Burst(world, Vec3(0.f, 0.f, 8.f), seed);
        ps->emitter.speed = 2.f;
        ps->emitter.spreadAngle = 180.f;
        ps->Play();
        for (int i = 0; i < 4; ++i) world.Step(0.05f);
        return Draw(world);
    };
    render::Image a = picture(3);
    EXPECT_EQ(Differences(a, picture(3)), 0);
    EXPECT_GT(Differences(a, picture(4)), 50) << "another seed should draw other particles";
}

TEST_P(ParticleRender, AWallInFrontHidesParticlesButTheyNeverHideTheWall) {
    engine::World world;
    Camera(world);
    rtest::AddSun(world);
    // The wall covers x from -4 to 0 around z = 6. The line from the camera to the far burst at
    // (-2, 0, 12) crosses that depth at x = -1, well inside the wall.
    rtest::AddBox(world, Vec3(-2.f, 0.f, 6.f), Vec3(4.f, 6.f, 0.5f), rtest::kBlue, "wall");
    ParticleSystem* behind = Burst(world, Vec3(-2.f, 0.f, 12.f));
    ParticleSystem* before = Burst(world, Vec3(2.5f, 0.f, 4.f));
    behind->Play();
    before->Play();
    world.Step(0.1f);
    render::Image image = Draw(world);
    const engine::Camera* cam = engine::Camera::main();
    auto pixel = [&](const Vec3& p) {
        Vec3 s = cam->WorldToScreenPoint(p);
        return image.At(static_cast<int>(s.x), height - 1 - static_cast<int>(s.y));
    };
    // The burst's colour is strong in red and weak in blue, so any of it leaking through would
    // lift red towards or above the wall's blue.
    const Vec3 wall = rtest::Channels(pixel(behind->node()->position()));
    EXPECT_GT(wall.b, wall.r + 0.1f) << "the burst behind the wall shows through it";
    const Vec3 front = rtest::Channels(pixel(before->node()->position()));
    EXPECT_GT(front.r, 0.5f) << "the burst in front is hidden";
}

TEST_P(ParticleRender, CoveringSmokeDarkensAndLightOnlyAdds) {
    engine::World world;
    engine::Camera* cam = Camera(world);
    cam->backgroundColor = Vec4(0.8f, 0.8f, 0.8f, 1.f);
    ParticleSystem* smoke = Burst(world, Vec3(0.f, 0.f, 8.f));
    smoke->emitter.shape = engine::ParticleShape::Puff;
    // Without additive blending the puff covers what lies behind it. One layer at alpha 0.9 over
    // the 0.8 grey gives 0.1 · 0.9 + 0.8 · 0.1 = 0.17, under the limit of 0.4; added light could
    // only raise the grey.
    smoke->emitter.additive = false;
    smoke->emitter.radius = 0.1f;
    smoke->emitter.startSize = smoke->emitter.endSize = 3.f;
    smoke->emitter.startColor = smoke->emitter.endColor = Vec4(0.1f, 0.1f, 0.1f, 0.9f);
    smoke->Play();
    world.Step(0.1f);
    render::Image image = Draw(world);
    EXPECT_LT(rtest::Channels(image.At(width / 2, height / 2)).r, 0.4f) << "smoke should cover the grey";
    // The particles' own alpha is 0.9, so blending that wrote it into the frame would leave this
    // value below 255.
    EXPECT_EQ(image.At(width / 2, height / 2).a, 255) << "the frame's alpha stays opaque";
}

TEST_P(ParticleRender, EveryPlayingSystemGoesOutInOneDrawPerBlendModeWithinTheCamerasLayers) {
    engine::World world;
    engine::Camera* cam = Camera(world);
    world.Step(0.02f);
    Draw(world);
    // The counters of a frame without particles are copied here, before the next Draw, so the
    // differences below count particle work alone.
    const render::FrameStats empty = renderer->lastFrame();
    for (int i = 0; i < 6; ++i) {
        ParticleSystem* ps = Burst(world, Vec3(static_cast<float>(i) - 2.5f, 0.f, 12.f), i + 1);
        // Even systems add light and odd ones cover, three of each. All share one shape, so each
        // blend mode needs just one draw.
        ps->emitter.additive = i % 2 == 0;
        ps->Play();
    }
    // One more on a layer the camera does not show.
    ParticleSystem* hidden = Burst(world, Vec3(0.f, 2.f, 12.f));
    hidden->node()->SetLayer(5);
    hidden->Play();
    // Clearing bit 5 hides the extra burst's layer. If it were drawn anyway, the count would be 7
    // · 24 = 168 instead of 144.
    cam->cullingMask = engine::Layers::kAllLayers & ~(1 << 5);
    world.Step(0.05f);
    Draw(world);
    const render::FrameStats& stats = renderer->lastFrame();
    EXPECT_EQ(stats.drawCalls - empty.drawCalls, 2);
    EXPECT_EQ(stats.particles, 6 * 24);
    // Each particle is a quad of two triangles, 288 in all.
    EXPECT_EQ(stats.triangles - empty.triangles, 6 * 24 * 2);
}

TEST_P(ParticleRender, EachShapeHasItsOwnDrawsLightByShapeCloudsByRunsFromBackToFront) {
    engine::World world;
    Camera(world);
    world.Step(0.02f);
    Draw(world);
    const render::FrameStats empty = renderer->lastFrame();
    // Light in two shapes, interleaved: adding does not depend on the order, so a draw per shape.
    const engine::ParticleShape lights[] = {engine::ParticleShape::Glow, engine::ParticleShape::Star,
                                            engine::ParticleShape::Glow, engine::ParticleShape::Star};
    for (int i = 0; i < 4; ++i) {
        ParticleSystem* ps = Burst(world, Vec3(static_cast<float>(i) - 1.5f, 1.f, 12.f), i + 1);
        ps->emitter.shape = lights[i];
        ps->emitter.radius = 0.1f;
        ps->Play();
    }
    // Clouds from the back: smoke, a ring, smoke again; covering keeps that order, so three runs.
    const engine::ParticleShape clouds[] = {engine::ParticleShape::Puff, engine::ParticleShape::Ring,
                                            engine::ParticleShape::Puff};
    for (int i = 0; i < 3; ++i) {
        // The clouds stand at z = 20, 16 and 12. Merging the two puffs into one draw would put the
        // ring before or after both, breaking the order from back to front.
        ParticleSystem* ps = Burst(world, Vec3(0.f, -1.f, 20.f - 4.f * static_cast<float>(i)), i + 7);
        ps->emitter.shape = clouds[i];
        ps->emitter.additive = false;
        ps->emitter.radius = 0.1f;
        ps->Play();
    }
    world.Step(0.05f);
    const render::Image first = Draw(world);
    const render::FrameStats& stats = renderer->lastFrame();
    // Two draws for the light shapes and three for the cloud runs.
    EXPECT_EQ(stats.drawCalls - empty.drawCalls, 2 + 3);
    EXPECT_EQ(stats.particles, 7 * 24);
    EXPECT_EQ(stats.triangles - empty.triangles, 7 * 24 * 2);
    // Every shape shows.
    EXPECT_GT(Light(first, width / 2, height / 2, width / 3), 1.f);
}

TEST_P(ParticleRender, FogFadesFarParticles) {
    // Both calls use the same seed and set-up, so fog is the only difference. At z = 50 the
    // particle is (50 - 10) / (60 - 10) = 80% of the way through the fog range, which leaves ample
    // room below the half demanded.
    auto light = [&](bool fog) {
        engine::World world;
        engine::Camera* cam = Camera(world);
        cam->fog = fog;
        cam->fogStart = 10.f;
        cam->fogEnd = 60.f;
        // One light, so nothing saturates.
        ParticleSystem* ps = Burst(world, Vec3(0.f, 0.f, 50.f));
        ps->emitter.burst = 1;
        ps->emitter.startSize = ps->emitter.endSize = 8.f;
        ps->emitter.startColor = ps->emitter.endColor = Vec4(0.8f, 0.6f, 0.2f, 0.8f);
        ps->Play();
        world.Step(0.05f);
        return Light(Draw(world), width / 2, height / 2, 3);
    };
    EXPECT_LT(light(true), light(false) * 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Contexts, ParticleRender,
                         ::testing::Values(render::GlApi::Desktop, render::GlApi::Es), rtest::ApiName);

}  // namespace
