#pragma once
// PostEffect: the speed-up radial blur over a finished 3D frame. It copies the frame from the
// bound framebuffer (the window's or an offscreen one) into a target of one eighth of its width
// and height, blurs that copy along the lines to the blur centre in two passes, and lays it back
// over the frame, fully at the edges and not at all at the centre, so the car stays sharp. The
// scene is never drawn a second time.

#include <string>

#include "render/FrameStats.h"
#include "render/ShaderProgram.h"

namespace engine {
class Camera;
}

namespace render {

class PostEffect {
  public:
    // The copy is this many times smaller than the frame each way.
    static constexpr int kDownscale = 8;

    PostEffect() = default;
    ~PostEffect();
    PostEffect(const PostEffect&) = delete;
    PostEffect& operator=(const PostEffect&) = delete;

    // Builds the shaders for the current context; false with the reason in `error`.
    bool Init(bool gles, std::string* error);
    // Whether `camera` wants the blur this frame: its post effect on, strength and spacing not 0.
    static bool Wanted(const engine::Camera& camera);
    // Blurs the `width` × `height` frame in the bound framebuffer with `camera`'s blur values and
    // adds its draws and copies to `stats`; the same framebuffer is bound afterwards. False (and
    // the frame untouched) when the camera does not want it or the driver refuses the targets.
    bool Apply(const engine::Camera& camera, int width, int height, FrameStats& stats);

  private:
    struct Target {
        unsigned int framebuffer = 0;
        unsigned int texture = 0;
        unsigned int renderbuffer = 0;
        int width = 0;
        int height = 0;
        unsigned int format = 0;
    };
    struct BlurUniforms {
        int source, sampleDist, center;
    };
    struct CompositeUniforms {
        int source, strength, center, aspect;
    };
    static bool MakeTexture(Target& t, int width, int height);
    static bool MakeRenderbuffer(Target& t, int width, int height, unsigned int format);
    // The colour format of `frame`'s buffer (GL_RGBA8 or GL_RGB8).
    unsigned int FrameFormat(unsigned int frame) const;
    static void Release(Target& t);
    // One blur pass from one small copy into the other.
    void Pass(const Target& from, const Target& to, float sampleDist, const engine::Camera& camera,
              FrameStats& stats);

    bool ready_ = false;
    bool gles_ = false;
    // The blur's failure has been logged (once).
    bool warned_ = false;
    ShaderProgram blur_;
    ShaderProgram composite_;
    BlurUniforms blurU_{};
    CompositeUniforms compositeU_{};
    unsigned int vao_ = 0;
    // The two small copies the blur goes back and forth between.
    Target small_[2];
    // A single-sample copy of a multisampled frame (blits cannot shrink and resolve at once).
    Target resolve_;
};

}  // namespace render
