#pragma once
// RenderTarget: an offscreen framebuffer (colour and depth) to draw a frame into and read it
// back; screenshots and render tests use it, so they do not depend on a window's own buffers.

#include "render/Image.h"

namespace render {

class RenderTarget {
  public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // (Re)creates the buffers at this size with `samples` per pixel (0 = no multisampling);
    // false when the driver refuses.
    bool Create(int width, int height, int samples = 0);
    int width() const { return width_; }
    int height() const { return height_; }
    // Makes it the framebuffer that drawing goes to, with a viewport over all of it.
    void Bind() const;
    // Back to the window's own framebuffer.
    static void BindDefault();
    // The picture drawn, rows from the top.
    Image Read() const;

  private:
    void Release();

    unsigned int framebuffer_ = 0;
    unsigned int color_ = 0;
    unsigned int depth_ = 0;
    // With multisampling, the single-sample copy pixels are read from.
    unsigned int resolveFramebuffer_ = 0;
    unsigned int resolveColor_ = 0;
    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
};

}  // namespace render
