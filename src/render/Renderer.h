#pragma once
// Renderer: draws the scene graph with OpenGL. For each active camera (in depth order) it draws
// the opaque mesh renderers over the background (a flat colour, or the sky gradient drawn after
// them where they left the background), the blob shadows and
// then the transparent renderers back to front and the particles, lit by the scene's Light (sun
// and hemisphere ambient) and faded by the camera's fog; then the speed-up blur over the finished
// 3D frame, and last the UI over it all (UiRenderer). It draws into whatever framebuffer is bound.
// On low quality the 3D frame may be drawn smaller and stretched over the picture (SceneScaler).

#include <memory>
#include <string>

#include "render/DrawList.h"
#include "render/FrameStats.h"
#include "render/LitProgram.h"
#include "render/MeshCache.h"
#include "render/ParticleRenderer.h"
#include "render/PostEffect.h"
#include "render/SceneScaler.h"
#include "render/ShaderProgram.h"

namespace engine {
class Camera;
class Light;
class Mesh;
class World;
}  // namespace engine

namespace render {

class UiRenderer;

class Renderer {
  public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Builds the shaders for the current context; false with the reason in `error`.
    bool Init(bool gles, std::string* error);
    // Draws one frame of `world` into the bound framebuffer of `width` × `height` pixels.
    FrameStats Render(const engine::World& world, int width, int height);
    // The figures of the last frame drawn.
    const FrameStats& lastFrame() const { return stats_; }
    // The share of the picture's width and height the 3D view is drawn at from the next frame on
    // (1: all of it; down to SceneScaler::kMinScale); the UI is always drawn at the full size.
    void SetSceneScale(float scale) { sceneScale_ = scale; }
    // GPU copies of meshes held now.
    int cachedMeshes() const { return meshes_.size(); }
    // The UI pass (drawn last, over the 3D frame); null before Init.
    const UiRenderer* ui() const { return ui_.get(); }

  private:
    struct SkyUniforms {
        int inverseViewProjection, top, horizon;
    };
    struct BlobUniforms {
        int viewProjection, model, strength, cameraPosition, fog;
    };

    void DrawCamera(const engine::World& world, engine::Camera& camera, const engine::Light* light,
                    bool first);
    void DrawSky(const engine::Camera& camera);
    void DrawItems(const std::vector<DrawItem>& items, const engine::Camera& camera,
                   const engine::Light* light);
    void DrawShadows(const engine::Camera& camera);
    void Count(int triangles);

    bool ready_ = false;
    LitProgram lit_;
    ShaderProgram sky_;
    ShaderProgram blob_;
    SkyUniforms skyU_{};
    BlobUniforms blobU_{};
    unsigned int emptyVao_ = 0;
    std::shared_ptr<engine::Mesh> blobQuad_;
    MeshCache meshes_;
    DrawList list_;
    ParticleRenderer particles_;
    PostEffect post_;
    SceneScaler scaler_;
    float sceneScale_ = 1.f;
    std::unique_ptr<UiRenderer> ui_;
    FrameStats stats_;
    int frame_ = 0;
};

}  // namespace render
