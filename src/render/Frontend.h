#pragma once
// The two ways the program shows a World: in a window on the real clock, and as a PNG rendered
// offscreen on the simulated clock (screenshots, render tests). Both return a process exit code:
// 0 done, 1 no window or OpenGL context, 2 bad request (size, frame count), 3 the file could
// not be written. The reason is logged as an error.

#include <chrono>
#include <functional>
#include <string>

#include "render/FrameStats.h"
#include "render/GlWindow.h"

union SDL_Event;

namespace engine {
class World;
}

namespace render {

// What a program runs around the frames of either front end.
struct FrameHooks {
    // Once, when the OpenGL context is up and before the first frame (the program tells the game
    // about the device and boots it here).
    std::function<void(const GpuInfo&)> onContext;
    // Before each frame (in a window: after its events were handled); false ends the run.
    std::function<bool()> beforeFrame;
    // After each frame has run; false ends the run.
    std::function<bool()> afterFrame;
    // Before each frame is drawn: the share of the picture's width and height the 3D view is
    // drawn at (1 when not given; see Renderer::SetSceneScale).
    std::function<float()> sceneScale;
};

struct WindowOptions {
    std::string title = "Mecha Rally";
    // Window size in screen coordinates.
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // Waits for the display on each swap (frames are paced by it).
    bool vsync = true;
    // Stop after this many frames (−1: until the game quits or the window closes).
    int frames = -1;
    // Run frames back to back (frame-time benchmarks).
    bool uncapped = false;
    // Samples per pixel for edge smoothing (0 = off; four double llvmpipe's frame time).
    int samples = 0;
    // Sees every SDL event first (input); quit, F11, resizes and minimising are handled anyway.
    std::function<void(const SDL_Event&)> onEvent;
    // Called after each frame is drawn, with its figures and its length in real seconds.
    std::function<void(const FrameStats&, double seconds)> onFrame;
    // The program's own calls around each frame.
    FrameHooks hooks;
    // When the program started, for the "first frame drawn after N ms" line (default: the call).
    std::chrono::steady_clock::time_point launched{};
};

// Opens a window and runs `world` in it until the game quits, the window is closed, a hook
// says stop or `options.frames` have run. F11 toggles fullscreen; the game's screen size follows
// the drawable size. On failure `error` (when given) says why.
int RunWindowed(engine::World& world, const WindowOptions& options, std::string* error = nullptr);

// Runs `frames` frames of `world` on the simulated clock, drawing each one offscreen at
// `width` × `height` pixels, and writes the last one to `file` as a PNG.
int RenderToPng(engine::World& world, const std::string& file, int frames, int width, int height,
                std::string* error = nullptr);
// The same with the program's calls around each frame; a hook that ends the run early still
// leaves the last frame drawn in the picture.
int RenderToPng(engine::World& world, const std::string& file, int frames, int width, int height,
                const FrameHooks& hooks, std::string* error = nullptr);

// Exit codes of the functions above.
inline constexpr int kRenderOk = 0;
inline constexpr int kRenderNoContext = 1;
inline constexpr int kRenderBadRequest = 2;
inline constexpr int kRenderWriteFailed = 3;

}  // namespace render
