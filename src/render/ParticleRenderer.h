#pragma once
// ParticleRenderer: draws every playing particle system a camera sees as camera-facing quads,
// after the transparent meshes: depth-tested against the scene but not writing depth, faded by
// the camera's fog, one draw for the light that adds and one for the clouds that cover.

#include <string>

#include "render/FrameStats.h"
#include "render/ParticleBatch.h"
#include "render/ShaderProgram.h"

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace render {

class ParticleRenderer {
  public:
    ParticleRenderer() = default;
    ~ParticleRenderer();
    ParticleRenderer(const ParticleRenderer&) = delete;
    ParticleRenderer& operator=(const ParticleRenderer&) = delete;

    // Builds the shader and buffers for the current context; false with the reason in `error`.
    bool Init(bool gles, std::string* error);
    // Draws what `camera` sees of `world` into the bound framebuffer of `width` × `height`
    // pixels, adding its draws, triangles and particles to `stats`.
    void Draw(const engine::World& world, const engine::Camera& camera, int width, int height,
              FrameStats& stats);

  private:
    struct Uniforms {
        int viewProjection, cameraPosition, fog, fogColor, additive, viewport;
    };
    // Draws `quads` quads of the uploaded vertices from `firstQuad` on in one blend mode.
    void Submit(int firstQuad, int quads, bool additive, FrameStats& stats);

    bool ready_ = false;
    ShaderProgram program_;
    Uniforms u_{};
    unsigned int vao_ = 0;
    unsigned int vbo_ = 0;
    unsigned int ibo_ = 0;
    ParticleBatch batch_;
};

}  // namespace render
