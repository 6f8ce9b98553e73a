/*
 * Runs a World through a GameLoop and draws it, either in a window on the real clock or into an
 * offscreen target whose last picture is saved as a PNG. Both paths check the request, open a
 * GlWindow, initialise a Renderer in its context and set the game's screen size before onContext,
 * so whatever boots there finds a working context and a known size. The loops here don't draw
 * directly: each path installs a draw callback on the World, lets the game loop run frames, and
 * takes the callback away before the objects it refers to are gone.
 */
#include "render/Frontend.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>

#include "engine/Application.h"
#include "engine/GameLoop.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Screen.h"
#include "render/GlWindow.h"
#include "render/RenderTarget.h"
#include "render/Renderer.h"

namespace render {
namespace {

// Largest picture side accepted, in pixels.
constexpr int kMaxSide = 8192;

// Hands `code` back so that a caller can log, fill the optional `error` and leave in a single
// return.
int Fail(int code, const std::string& what, std::string* error) {
    engine::Log::Error(what);
    if (error) *error = what;
    return code;
}

// Opens the window, falling back to no multisampling when the driver refuses it.
std::unique_ptr<GlWindow> OpenWindow(GlWindowOptions options, std::string& why) {
    auto window = GlWindow::Create(options, &why);
    // One retry at most: with 0 samples already asked for, a second attempt would be identical.
    // `options` is a copy, so the caller's request keeps its sample count.
    if (!window && options.samples > 0) {
        options.samples = 0;
        window = GlWindow::Create(options, &why);
    }
    return window;
}

// State of one windowed run. It holds references only, so the world, window, renderer and options
// must outlive it; RunWindowed declares the session last for that reason.
class WindowSession {
  public:
    WindowSession(engine::World& world, GlWindow& window, Renderer& renderer, const WindowOptions& options)
        : world_(world),
          window_(window),
          renderer_(renderer),
          options_(options),
          loop_(world, engine::GameLoop::Clock::Real) {
        // Asks the window rather than the options whether swaps wait: a loop that leaves its
        // pacing to the display needs swaps that really block.
        loop_.SetDisplayPaced(window.vsync() && !options.uncapped);
        loop_.SetUncapped(options.uncapped);
    }

    void Run() {
        last_ = std::chrono::steady_clock::now();
        // A default time point means the caller gave no start, so the first-frame time counts from
        // here.
        launched_ = options_.launched == std::chrono::steady_clock::time_point{} ? last_ : options_.launched;
        world_.SetDrawCallback([this] { Draw(); });
        const FrameHooks& hooks = options_.hooks;
        // The frame limit is tested before a frame runs: with frames = 3 the loop leaves on its
        // fourth pass, with 0 it handles events once and runs nothing, and a negative limit never
        // stops it.
        while (!engine::Application::quitRequested) {
            if (!PumpEvents()) break;
            if (options_.frames >= 0 && loop_.framesRun() >= options_.frames) break;
            if (hooks.beforeFrame && !hooks.beforeFrame()) break;
            // Comes after the events and the hook, so a resize handled in this pass already counts
            // for the frame about to run.
            FollowDrawableSize();
            loop_.RunFrame();
            if (hooks.afterFrame && !hooks.afterFrame()) break;
        }
        // The callback captures `this`, and the world lives on after the session.
        world_.SetDrawCallback(nullptr);
    }

  private:
    void Draw() {
        // Returning here also skips the swap and onFrame, and leaves last_ alone, so the first
        // frame after a restore is reported with the minimised time included.
        if (minimised_) return;
        int w = 0, h = 0;
        window_.DrawableSize(w, h);
        RenderTarget::BindDefault();
        if (options_.hooks.sceneScale) renderer_.SetSceneScale(options_.hooks.sceneScale());
        FrameStats stats = renderer_.Render(world_, w, h);
        window_.Swap();
        // Taken after the swap, so the time spent waiting for the display or the GPU is part of
        // the frame's length.
        auto now = std::chrono::steady_clock::now();
        if (!firstDrawn_) {
            firstDrawn_ = true;
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - launched_).count();
            engine::Log::Info("first frame drawn after " + std::to_string(ms) + " ms");
        }
        double seconds = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        if (options_.onFrame) options_.onFrame(stats, seconds);
    }

    // UI layout and hit tests work in the pixels the frame is drawn at.
    void FollowDrawableSize() {
        int w = 0, h = 0;
        window_.DrawableSize(w, h);
        // A size of zero is ignored, which keeps the last usable size for layout.
        if (w > 0 && h > 0) engine::Screen::SetSize(w, h);
    }

    // False once the window is closed.
    bool PumpEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (options_.onEvent) options_.onEvent(e);
            if (e.type == SDL_QUIT) {
                // Quitting doesn't cut the loop short: events still queued reach onEvent before
                // the caller sees false.
                engine::Application::Quit();
                open_ = false;
            } else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
                // Key repeats are filtered out above, so holding F11 toggles once.
                window_.ToggleFullscreen();
            } else if (e.type == SDL_WINDOWEVENT) {
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) SetMinimised(true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                    SetMinimised(false);
            } else if (e.type == SDL_APP_DIDENTERBACKGROUND) {
                // An app sent to the background is handled like a minimised window: no drawing,
                // and the game is told it is paused.
                SetMinimised(true);
            } else if (e.type == SDL_APP_DIDENTERFOREGROUND) {
                SetMinimised(false);
            }
        }
        return open_;
    }

    void SetMinimised(bool minimised) {
        // Several events can report the same change, such as SHOWN and RESTORED together; this
        // test lets the game hear of each pause or resume once.
        if (minimised == minimised_) return;
        minimised_ = minimised;
        loop_.SetMinimised(minimised);
        engine::Application::isPaused = minimised;
        world_.SendApplicationPause(minimised);
    }

    engine::World& world_;
    GlWindow& window_;
    Renderer& renderer_;
    const WindowOptions& options_;
    engine::GameLoop loop_;
    // Goes false on SDL_QUIT and is never set back.
    bool open_ = true;
    bool minimised_ = false;
    bool firstDrawn_ = false;
    // End of the last drawn frame's swap, or the start of Run before there is one.
    std::chrono::steady_clock::time_point last_;
    std::chrono::steady_clock::time_point launched_;
};

}  // namespace

int RunWindowed(engine::World& world, const WindowOptions& options, std::string* error) {
    // Checked before a window is opened; both ends are allowed, so 8192 passes and 8193 is
    // refused.
    if (options.width < 1 || options.height < 1 || options.width > kMaxSide || options.height > kMaxSide)
        return Fail(kRenderBadRequest,
                    "Window: size " + std::to_string(options.width) + " x " + std::to_string(options.height) +
                        " is not between 1 and " + std::to_string(kMaxSide),
                    error);
    GlWindowOptions wo;
    wo.title = options.title;
    wo.width = options.width;
    wo.height = options.height;
    wo.fullscreen = options.fullscreen;
    // Uncapped wins over vsync, since a swap that waits would hold the run to the display's rate.
    wo.vsync = options.vsync && !options.uncapped;
    wo.samples = options.samples;
    std::string why;
    auto window = OpenWindow(wo, why);
    if (!window) return Fail(kRenderNoContext, "Window: " + why, error);
    // Declared after the window so that it is destroyed first, while the GL context still exists.
    Renderer renderer;
    if (!renderer.Init(window->isGles(), &why))
        return Fail(kRenderNoContext, "Window: shaders: " + why, error);
    engine::Log::Info("Window: " + window->description());
    // What the game builds at its boot is laid out for the window it is shown in.
    int w = 0, h = 0;
    window->DrawableSize(w, h);
    if (w > 0 && h > 0) engine::Screen::SetSize(w, h);
    if (options.hooks.onContext) options.hooks.onContext(window->gpu());
    WindowSession session(world, *window, renderer, options);
    session.Run();
    return kRenderOk;
}

int RenderToPng(engine::World& world, const std::string& file, int frames, int width, int height,
                std::string* error) {
    // Each hook is tested before it is called, so an empty set runs the same frames with nothing
    // around them.
    return RenderToPng(world, file, frames, width, height, FrameHooks{}, error);
}

int RenderToPng(engine::World& world, const std::string& file, int frames, int width, int height,
                const FrameHooks& hooks, std::string* error) {
    if (file.empty()) return Fail(kRenderBadRequest, "Screenshot: no file name given", error);
    if (frames < 1) return Fail(kRenderBadRequest, "Screenshot: needs at least one frame", error);
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return Fail(kRenderBadRequest,
                    "Screenshot: size " + std::to_string(width) + " x " + std::to_string(height) +
                        " is not between 1 and " + std::to_string(kMaxSide),
                    error);
    GlWindowOptions wo;
    wo.width = width;
    wo.height = height;
    // The window serves only for its context; the picture is drawn into `target`, so its own
    // samples stay at the default of 0.
    wo.hidden = true;
    wo.resizable = false;
    wo.vsync = false;
    std::string why;
    auto window = OpenWindow(wo, why);
    if (!window) return Fail(kRenderNoContext, "Screenshot: " + why, error);
    Renderer renderer;
    if (!renderer.Init(window->isGles(), &why))
        return Fail(kRenderNoContext, "Screenshot: shaders: " + why, error);
    RenderTarget target;
    // Four samples per pixel smooth the edges of the pictures; fall back to one.
    if (!target.Create(width, height, 4) && !target.Create(width, height, 0))
        return Fail(kRenderNoContext,
                    "Screenshot: the driver refused a " + std::to_string(width) + " x " +
                        std::to_string(height) + " framebuffer",
                    error);
    // The game lays its UI out for the picture's size from its boot on; the size before is put
    // back afterwards.
    const int screenWidth = engine::Screen::width, screenHeight = engine::Screen::height;
    engine::Screen::SetSize(width, height);
    if (hooks.onContext) hooks.onContext(window->gpu());
    bool drawn = false;
    // Captures locals by reference, so it must be removed before this function returns.
    world.SetDrawCallback([&] {
        target.Bind();
        if (hooks.sceneScale) renderer.SetSceneScale(hooks.sceneScale());
        renderer.Render(world, width, height);
        // Nothing swaps offscreen, so nothing would hold the driver back: without waiting here
        // a long run queues every frame's commands and grows to gigabytes.
        glFinish();
        drawn = true;
    });
    // The simulated clock keeps game time independent of how long each picture takes to draw.
    engine::GameLoop loop(world, engine::GameLoop::Clock::Simulated);
    while (loop.framesRun() < frames && !engine::Application::quitRequested) {
        if (hooks.beforeFrame && !hooks.beforeFrame()) break;
        loop.RunFrame();
        if (hooks.afterFrame && !hooks.afterFrame()) break;
    }
    world.SetDrawCallback(nullptr);
    // Also reached when beforeFrame returns false on the first pass.
    if (!drawn) {
        // The game quit before its first frame: still show what the scene holds.
        target.Bind();
        renderer.Render(world, width, height);
    }
    // Read while the target still holds the last frame drawn, before the default framebuffer is
    // bound again.
    Image image = target.Read();
    RenderTarget::BindDefault();
    // Restored before the file is written, so a failed write leaves the game's size as it was too.
    engine::Screen::SetSize(screenWidth, screenHeight);
    // A screenshot is opaque whatever the last blend left in the alpha channel.
    for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    if (!image.WritePng(file)) return Fail(kRenderWriteFailed, "Screenshot: could not write " + file, error);
    engine::Log::Info("Screenshot: wrote " + file + " (" + std::to_string(width) + " x " +
                      std::to_string(height) + ", " + std::to_string(loop.framesRun()) + " frames)");
    return kRenderOk;
}

}  // namespace render
