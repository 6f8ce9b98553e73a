/*
 * Opens an SDL window with an OpenGL context, tries desktop GL before OpenGL ES, and keeps the CPU
 * from running far ahead of the GPU. Create sets the context attributes, makes the window and
 * context, then queries the device while that context is current. Each Swap leaves a fence in a
 * queue and waits on the oldest once the queue is too long. The destructor undoes whatever part of
 * this was reached.
 */
#include "render/GlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace render {
namespace {

// Must run before SDL_CreateWindow, because SDL picks the window's pixel format from these
// attributes. The reset clears what an earlier try left behind.
void AskFor(bool es, int samples) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 0 ? samples : 0);
}

std::string GlString(GLenum name) {
    // glGetString may return null, from which a std::string must not be built.
    const GLubyte* s = glGetString(name);
    return s ? reinterpret_cast<const char*>(s) : "?";
}

// Graphics memory in megabytes from the vendor extensions, or the system's for a software
// rasteriser; 0 when the driver does not say.
int GraphicsMemoryMB(const std::string& renderer) {
    // The ATI query writes four integers, so the array needs all four places even though the first
    // alone is used. Both extensions count in kilobytes: 8388608 / 1024 gives 8192 MB.
    GLint kb[4] = {0, 0, 0, 0};
    if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) {
        glGetIntegerv(GL_GPU_MEMORY_INFO_TOTAL_AVAILABLE_MEMORY_NVX, kb);
        return kb[0] / 1024;
    }
    if (epoxy_has_gl_extension("GL_ATI_meminfo")) {
        // Free texture memory is the closest figure this extension has.
        glGetIntegerv(GL_TEXTURE_FREE_MEMORY_ATI, kb);
        return kb[0] / 1024;
    }
    // Matched as part of the name, so "llvmpipe (LLVM 15.0.6, 256 bits)" counts as software. SDL
    // already gives the system's memory in megabytes.
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "SwiftShader"})
        if (renderer.find(software) != std::string::npos) return SDL_GetSystemRAM();
    return 0;
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::Create(const GlWindowOptions& options, std::string* error) {
    auto fail = [&](const std::string& what) -> std::unique_ptr<GlWindow> {
        if (error) *error = what;
        return nullptr;
    };
    // Owned from the start, so each failure return runs the destructor on a half-built window;
    // that is why it tests its members one by one.
    std::unique_ptr<GlWindow> w(new GlWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail(std::string("could not start SDL video: ") + SDL_GetError());
    w->videoInitialised_ = true;

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::string reasons;
    // Auto tries both kinds, the others skip one. Every try needs a new window, as the attributes
    // are bound to it, and the failures are joined with "; " into one message.
    for (bool es : {false, true}) {
        if ((es && options.api == GlApi::Desktop) || (!es && options.api == GlApi::Es)) continue;
        AskFor(es, options.samples);
        w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags);
        if (!w->window_) {
            reasons += std::string(reasons.empty() ? "" : "; ") + "window: " + SDL_GetError();
            continue;
        }
        w->context_ = SDL_GL_CreateContext(w->window_);
        if (w->context_) {
            w->gles_ = es;
            break;
        }
        reasons += std::string(reasons.empty() ? "" : "; ") + (es ? "OpenGL ES 3.0: " : "OpenGL 3.3 core: ") +
                   SDL_GetError();
        SDL_DestroyWindow(w->window_);
        // Cleared so that the destructor does not destroy the same window again.
        w->window_ = nullptr;
    }
    if (!w->context_) return fail("could not create an OpenGL context (" + reasons + ")");
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // Adaptive vsync where the driver has it, plain vsync otherwise.
    if (options.vsync) w->vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    // Set explicitly, since the driver's default interval may be to wait.
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    w->description_ = GlString(GL_RENDERER) + ", " + GlString(GL_VERSION);
    w->gpu_.renderer = GlString(GL_RENDERER);
    w->gpu_.version = GlString(GL_VERSION);
    w->gpu_.gles = w->gles_;
    w->gpu_.memoryMB = GraphicsMemoryMB(w->gpu_.renderer);
    // A failed query above must not be mistaken for a fault of the first frame.
    while (glGetError() != GL_NO_ERROR) {
    }
    return w;
}

// Fences belong to the context, so it is made current to delete them; then go the context, its
// window and finally the video subsystem, if it was started.
GlWindow::~GlWindow() {
    if (context_) {
        SDL_GL_MakeCurrent(window_, context_);
        for (void* fence : fences_)
            if (fence) glDeleteSync(static_cast<GLsync>(fence));
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void GlWindow::Swap() {
    SDL_GL_SwapWindow(window_);
    // With a limit of 2, the third swap makes three fences, and the first frame's is waited for
    // and removed. A fence that could not be created is stored as null and skipped without a wait.
    fences_.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    while (static_cast<int>(fences_.size()) > kFramesInFlight) {
        GLsync oldest = static_cast<GLsync>(fences_.front());
        fences_.pop_front();
        if (!oldest) continue;
        // A second is far beyond any frame; a lost fence must not hang the game.
        glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000ull);
        glDeleteSync(oldest);
    }
}

void GlWindow::ToggleFullscreen() {
    SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool GlWindow::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

}  // namespace render
