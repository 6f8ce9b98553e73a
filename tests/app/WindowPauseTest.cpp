/*
 * Runs the windowed render loop for ten frames over a world with one probe component, which pushes
 * SDL events to minimise and restore the window, then checks the pause calls and the number of
 * frames drawn.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "render/Frontend.h"

namespace {

// Records the pause calls the window sends and minimises, then restores, the window by events.
class PauseProbe : public engine::Component {
  public:
    void Update() override {
        ++updates;
        if (updates == 2) Push(SDL_WINDOWEVENT_MINIMIZED);
        if (engine::Application::isPaused) ++pausedUpdates;
        // pausedUpdates stays at 3 once the game resumes, so without the flag each later update
        // would push the restore again.
        if (pausedUpdates == 3 && !restored) {
            restored = true;
            Push(SDL_WINDOWEVENT_RESTORED);
        }
    }
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }

    int updates = 0;
    int pausedUpdates = 0;
    bool restored = false;
    std::vector<bool> calls;

  private:
    static void Push(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        // RunWindowed creates the window itself, so the probe finds it through the GL context
        // current on this thread.
        e.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        SDL_PushEvent(&e);
    }
};

}  // namespace

TEST(WindowPause, AMinimisedWindowPausesTheGameStopsDrawingAndRestoringResumes) {
    engine::World world;
    PauseProbe* probe = world.CreateNode("Probe")->AddComponent<PauseProbe>();
    render::WindowOptions o;
    o.width = 64;
    o.height = 36;
    o.uncapped = true;
    o.frames = 10;
    int drawn = 0;
    o.onFrame = [&](const render::FrameStats&, double) { ++drawn; };
    std::string error;
    ASSERT_EQ(render::RunWindowed(world, o, &error), render::kRenderOk) << error;
    // This flag is static, so whatever the run left in it is cleared for later tests.
    engine::Application::quitRequested = false;
    EXPECT_EQ(probe->updates, 10);
    ASSERT_EQ(probe->calls.size(), 2u);
    EXPECT_TRUE(probe->calls[0]);
    EXPECT_FALSE(probe->calls[1]);
    EXPECT_FALSE(engine::Application::isPaused);
    // The minimised frames ran (slowly) but drew nothing.
    EXPECT_EQ(probe->pausedUpdates, 3);
    EXPECT_EQ(drawn, 10 - 3);
}
