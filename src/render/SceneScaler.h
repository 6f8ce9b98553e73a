#pragma once
// SceneScaler: draws the 3D view at a share of the frame's size and stretches it over the frame,
// for low-quality devices where the pixels of the 3D view are what a frame costs. Begin binds a
// smaller target (colour texture and depth); End lays it over the frame with linear filtering,
// after which the UI is drawn at the frame's full size and stays sharp.

#include <string>

#include "render/ShaderProgram.h"

namespace render {

class SceneScaler {
  public:
    // Shares below this are not offered: the view would turn to mush.
    static constexpr float kMinScale = 0.5f;

    SceneScaler() = default;
    ~SceneScaler();
    SceneScaler(const SceneScaler&) = delete;
    SceneScaler& operator=(const SceneScaler&) = delete;

    // Builds the shader for the current context; false with the reason in `error`.
    bool Init(bool gles, std::string* error);
    // The size the 3D view of a `width` × `height` frame is drawn at with `scale` (clamped to
    // kMinScale … 1), at least one pixel each way.
    static void ScaledSize(int width, int height, float scale, int* scaledWidth, int* scaledHeight);
    // Binds a target of `scaledWidth` × `scaledHeight` for the 3D view, remembering the bound
    // framebuffer; false (nothing bound) when the driver refuses the target.
    bool Begin(int scaledWidth, int scaledHeight);
    // Stretches the 3D view over the `width` × `height` frame Begin found bound, and binds it again.
    void End(int width, int height);

  private:
    void Release();

    bool ready_ = false;
    bool warned_ = false;
    ShaderProgram copy_;
    int sourceU_ = -1;
    unsigned int vao_ = 0;
    unsigned int framebuffer_ = 0;
    unsigned int texture_ = 0;
    unsigned int depth_ = 0;
    int width_ = 0;
    int height_ = 0;
    // The framebuffers bound when Begin was called.
    unsigned int frameDraw_ = 0;
    unsigned int frameRead_ = 0;
};

}  // namespace render
