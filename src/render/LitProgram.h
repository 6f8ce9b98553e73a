#pragma once
// LitProgram: the lit mesh shader with its uniforms, shared by the 3D cameras and the models
// drawn inside the UI: set the view, sun and fog once for a set of meshes, then each mesh's
// transform and material before it is drawn.

#include <string>

#include "engine/Math.h"
#include "render/ShaderProgram.h"

namespace engine {
class Light;
struct Material;
}  // namespace engine

namespace render {

// How the scene is lit: the sun (towards it, its colour) and the hemisphere ambient.
struct Lighting {
    engine::Vec3 toSun{0.f};
    engine::Vec3 sun{0.f};
    engine::Vec3 ambientSky{1.f};
    engine::Vec3 ambientGround{1.f};

    // The light's values; without a Light, a plain white sky so the scene still reads.
    static Lighting From(const engine::Light* light);
};

class LitProgram {
  public:
    // Builds the shader for the current context; false with the reason in `error`.
    bool Build(const std::string& name, bool gles, std::string* error);
    // Selects the shader and sets what stays the same for the meshes that follow; `fog` is the
    // fog's start, end and 1 when it is on (0 off).
    void Begin(const engine::Mat4& viewProjection, const engine::Vec3& cameraPosition,
               const Lighting& lighting, const engine::Vec3& fogColor, const engine::Vec3& fog) const;
    // Sets one mesh's transform and material; the caller binds its vertices and draws.
    void SetMesh(const engine::Mat4& model, const engine::Material& material) const;

  private:
    ShaderProgram program_;
    int viewProjection_ = -1, model_ = -1, normalMatrix_ = -1, color_ = -1, unlit_ = -1, cameraPosition_ = -1,
        toSun_ = -1, sunColor_ = -1, ambientSky_ = -1, ambientGround_ = -1, fogColor_ = -1, fog_ = -1;
};

}  // namespace render
