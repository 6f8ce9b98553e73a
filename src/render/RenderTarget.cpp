/*
 * Keeps an offscreen picture in GL renderbuffers and hands it back as RGBA bytes. Create makes the
 * buffers that Bind directs drawing to and, with multisampling, a second single-sample colour
 * framebuffer. Read first blits the drawing into that second one, since glReadPixels cannot read a
 * multisampled framebuffer. The GL context must be current for all of this, and in the destructor
 * while buffers are held.
 */
#include "render/RenderTarget.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

namespace render {
namespace {

// Writes the new names out even when the framebuffer turns out incomplete, so the caller can
// delete them. `depth` may be null only when `withDepth` is false. The new framebuffer stays bound
// on return.
bool MakeBuffers(int width, int height, int samples, GLenum colorFormat, bool withDepth, GLuint& fb,
                 GLuint& color, GLuint* depth) {
    glGenFramebuffers(1, &fb);
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, colorFormat, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    if (withDepth) {
        glGenRenderbuffers(1, depth);
        glBindRenderbuffer(GL_RENDERBUFFER, *depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *depth);
    }
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace

RenderTarget::~RenderTarget() {
    Release();
}

void RenderTarget::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (resolveFramebuffer_) glDeleteFramebuffers(1, &resolveFramebuffer_);
    GLuint buffers[] = {color_, depth_, resolveColor_};
    for (GLuint b : buffers)
        if (b) glDeleteRenderbuffers(1, &b);
    framebuffer_ = color_ = depth_ = resolveFramebuffer_ = resolveColor_ = 0;
    width_ = height_ = samples_ = 0;
}

bool RenderTarget::Create(int width, int height, int samples) {
    Release();
    if (width <= 0 || height <= 0) return false;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // A request for 16 samples where the driver allows 8 becomes 8, and a negative one becomes 0,
    // which skips the resolve buffers.
    samples = std::clamp(samples, 0, static_cast<int>(maxSamples));
    bool ok = MakeBuffers(width, height, samples, GL_RGBA8, true, framebuffer_, color_, &depth_);
    if (ok && samples > 0)
        ok = MakeBuffers(width, height, 0, GL_RGBA8, false, resolveFramebuffer_, resolveColor_, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        // Frees whatever part was made and leaves the size at 0 × 0.
        Release();
        return false;
    }
    width_ = width;
    height_ = height;
    samples_ = samples;
    return true;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

void RenderTarget::BindDefault() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image RenderTarget::Read() const {
    Image image;
    if (!framebuffer_) return image;
    GLuint source = framebuffer_;
    if (samples_ > 0) {
        // A resolving blit needs both rectangles the same size, so the resolve buffer shares this
        // target's width and height.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = resolveFramebuffer_;
    }
    image.width = width_;
    image.height = height_;
    image.pixels.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // This target stays bound for drawing and reading afterwards, whatever was bound before the
    // call.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // GL's rows run from the bottom; pictures run from the top.
    size_t row = static_cast<size_t>(width_) * 4;
    std::vector<uint8_t> swap(row);
    // With 5 rows, 0 swaps with 4 and 1 with 3; the middle row stays.
    for (int y = 0; y < height_ / 2; ++y) {
        uint8_t* top = &image.pixels[static_cast<size_t>(y) * row];
        uint8_t* bottom = &image.pixels[static_cast<size_t>(height_ - 1 - y) * row];
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    return image;
}

}  // namespace render
