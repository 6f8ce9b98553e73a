#pragma once
// GlWindow: an SDL window with an OpenGL context, desktop GL 3.3 core where the driver has it and
// OpenGL ES 3.0 otherwise (the same shaders serve both). With SDL_VIDEODRIVER=offscreen the
// context comes from EGL and needs no display: render tests and screenshots use that.

#include <deque>
#include <memory>
#include <string>

struct SDL_Window;

namespace render {

// Which kind of OpenGL context to ask for.
enum class GlApi { Auto, Desktop, Es };

// What the context tells about the graphics device.
struct GpuInfo {
    // GL_RENDERER and GL_VERSION ("llvmpipe (LLVM 15.0.6, 256 bits)", "4.5 (Core Profile) Mesa …").
    std::string renderer;
    std::string version;
    bool gles = false;
    // Megabytes of graphics memory where the driver says (0: unknown). A software rasteriser
    // draws in system memory, so that is its figure.
    int memoryMB = 0;
};

struct GlWindowOptions {
    std::string title = "Mecha Rally";
    // Size in screen coordinates.
    int width = 1280;
    int height = 720;
    bool hidden = false;
    bool resizable = true;
    bool fullscreen = false;
    // Waits for the display on each swap.
    bool vsync = true;
    // Samples per pixel of the window's own framebuffer (0 = no multisampling).
    int samples = 0;
    GlApi api = GlApi::Auto;
};

class GlWindow {
  public:
    // Opens the window and makes its context current; null (and `error` filled) on failure.
    static std::unique_ptr<GlWindow> Create(const GlWindowOptions& options, std::string* error);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // True for an OpenGL ES context.
    bool isGles() const { return gles_; }
    // The GL_RENDERER and GL_VERSION strings, for logs.
    const std::string& description() const { return description_; }
    // The graphics device behind the context.
    const GpuInfo& gpu() const { return gpu_; }
    // True when swaps wait for the display.
    bool vsync() const { return vsync_; }
    // Size of the framebuffer in pixels (it follows resizes and fullscreen).
    void DrawableSize(int& width, int& height) const;
    // Shows the frame just drawn; waits while more than kFramesInFlight frames are still being
    // drawn by the GPU.
    void Swap();
    // Frames queued ahead of the GPU at most. Some swaps never wait (offscreen surfaces, vsync
    // off): unbounded, the CPU runs far ahead, the driver's memory grows and one frame stalls for
    // seconds when the queue drains.
    static constexpr int kFramesInFlight = 2;
    // Switches between a window and desktop fullscreen.
    void ToggleFullscreen();
    bool fullscreen() const;
    SDL_Window* sdlWindow() const { return window_; }

  private:
    GlWindow() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool gles_ = false;
    bool vsync_ = false;
    bool videoInitialised_ = false;
    std::string description_;
    GpuInfo gpu_;
    // Fences (GLsync) of the frames swapped and not yet known to be finished, oldest first.
    std::deque<void*> fences_;
};

}  // namespace render
