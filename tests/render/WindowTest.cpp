/*
 * Drives the real window loop over a scene with one box and checks how it reacts to a frame limit,
 * a resize, a key press and a close request. A test sets its options and hook first, then calls
 * Run(), which blocks until the loop ends. The frame callback gathers statistics and calls the
 * hook, so changes made there can show from the next frame on.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "TestScene.h"
#include "engine/Application.h"
#include "render/Frontend.h"

using namespace rtest;
using engine::Vec3;

namespace {

// A small uncapped window over a scene with one box, and a hook run after each frame.
class WindowRun : public ::testing::Test {
  protected:
    WindowRun() {
        camera = AddCamera(world, Vec3(0.f, 0.f, -5.f));
        AddBox(world, Vec3(0.f), Vec3(1.f), kRed);
        options.width = 96;
        options.height = 64;
        options.uncapped = true;
        // The statistics are stored before the hook runs, so the hook's frame number starts at 1.
        options.onFrame = [this](const render::FrameStats& s, double seconds) {
            stats.push_back(s);
            EXPECT_GE(seconds, 0.0);
            if (afterFrame) afterFrame(static_cast<int>(stats.size()));
        };
    }
    // The quit flag is static and outlives the fixture; left set, it would leak into the next
    // test.
    ~WindowRun() override { engine::Application::quitRequested = false; }
    void Run() {
        std::string error;
        ASSERT_EQ(render::RunWindowed(world, options, &error), render::kRenderOk)
            << error << " (the window tests need SDL_VIDEODRIVER=offscreen and Mesa's EGL)";
    }
    static void PushKey(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        // The loop's window is reached through the current GL context, so this works only while
        // Run() is active.
        e.key.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        SDL_PushEvent(&e);
    }

    engine::World world;
    engine::Camera* camera = nullptr;
    render::WindowOptions options;
    std::vector<render::FrameStats> stats;
    std::function<void(int frame)> afterFrame;
};

}  // namespace

TEST_F(WindowRun, RunsTheFramesAskedForAndReportsEach) {
    options.frames = 3;
    Run();
    ASSERT_EQ(stats.size(), 3u);
    // The box gives 6 faces of 2 triangles, 12; the frame counts one more.
    EXPECT_EQ(stats.back().triangles, 1 + 12);
    EXPECT_EQ(stats.back().width, 96);
}

TEST_F(WindowRun, ResizedWindowIsDrawnAtItsNewSize) {
    options.frames = 3;
    afterFrame = [](int frame) {
        if (frame == 1) SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 200, 50);
    };
    Run();
    // A fatal assertion inside Run() leaves only Run(), so the count is checked before indexing.
    ASSERT_EQ(stats.size(), 3u);
    EXPECT_EQ(stats[0].width, 96);
    EXPECT_EQ(stats[2].width, 200);
    EXPECT_EQ(stats[2].height, 50);
    EXPECT_FLOAT_EQ(camera->aspect(), 4.f);
}

TEST_F(WindowRun, F11TogglesFullscreen) {
    options.frames = 4;
    bool fullscreenSeen = false, windowedAgain = false;
    afterFrame = [&](int frame) {
        Uint32 flags = SDL_GetWindowFlags(SDL_GL_GetCurrentWindow());
        // This SDL flag is made of several bits, so the masked value is compared with the whole
        // flag.
        bool full = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
        if (frame == 2) fullscreenSeen = full;
        if (frame == 4) windowedAgain = !full;
        // A key pushed after frame 1 shows after frame 2; the one after frame 3 shows after frame
        // 4.
        if (frame == 1 || frame == 3) PushKey(SDLK_F11);
    };
    Run();
    EXPECT_TRUE(fullscreenSeen);
    EXPECT_TRUE(windowedAgain);
}

TEST_F(WindowRun, ClosingTheWindowEndsTheRunAndAsksTheGameToQuit) {
    // The limit is only a ceiling: the quit event pushed after frame 2 must end the run before a
    // third callback.
    options.frames = 100;
    int seen = 0;
    afterFrame = [&](int frame) {
        seen = frame;
        if (frame == 2) {
            SDL_Event e{};
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
        }
    };
    Run();
    EXPECT_EQ(seen, 2);
    EXPECT_TRUE(engine::Application::quitRequested);
}

TEST(WindowOptionsCheck, RefusesAnUnusableSize) {
    engine::World world;
    render::WindowOptions o;
    o.width = 0;
    std::string error;
    EXPECT_EQ(render::RunWindowed(world, o, &error), render::kRenderBadRequest);
    EXPECT_NE(error.find("size"), std::string::npos);
}
