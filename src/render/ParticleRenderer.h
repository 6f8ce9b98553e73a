#pragma once
// ParticleRenderer: draws every playing particle system a camera sees as camera-facing quads,
// after the transparent meshes: depth-tested against the scene but not writing depth, faded by
// the camera's fog: the clouds that cover first, back to front, a draw for each run of one shape;
// then the light that adds, a draw per shape (adding does not depend on the order). The shapes'
// programs are readied one a frame from the first frames on, before any effect needs them.

#include <array>
#include <string>
#include <vector>

#include "render/FrameStats.h"
#include "render/ParticleBatch.h"
#include "render/ParticleShaders.h"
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
    struct Shape {
        ShaderProgram program;
        Uniforms u{};
        // The pass whose camera uniforms the program holds.
        int pass = -1;
        // Building was tried, and it worked.
        bool built = false;
        bool ok = false;
        // Drawn once in both blend modes (so the driver has readied it).
        bool warm = false;
    };
    // The program of shape `index`, built on first use; null when the driver refused it (the
    // reason in `error`, or logged once when no `error` is given).
    Shape* Program(int index, std::string* error);
    // The first shape not yet warmed up, or −1.
    int NextToWarm() const;
    // Builds `shape`'s program if need be and draws it once, covering nothing, in both blend
    // modes, so that its first real draw does not wait for the driver.
    void WarmUp(int shape, const engine::Camera& camera, int width, int height);
    // Draws `quads` quads of the uploaded vertices from `firstQuad` on, all of `shape`, in one
    // blend mode.
    void Submit(int shape, int firstQuad, int quads, bool additive, const engine::Camera& camera, int width,
                int height, FrameStats& stats);

    bool ready_ = false;
    bool gles_ = false;
    std::array<Shape, shaders::kParticleShapes> shapes_;
    int pass_ = 0;
    // The additive quads grouped by shape (in system order within a shape).
    std::vector<ParticleVertex> additiveByShape_;
    unsigned int vao_ = 0;
    unsigned int vbo_ = 0;
    unsigned int ibo_ = 0;
    ParticleBatch batch_;
};

}  // namespace render
