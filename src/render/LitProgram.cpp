/*
 * Feeds the lit shader its uniforms in two steps: Begin once for a view, then SetMesh before each
 * draw. Build has to succeed first, because it looks up the uniform locations the other two write
 * to. SetMesh doesn't select the program itself, so it relies on the one Begin made current.
 */
#include "render/LitProgram.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/Light.h"
#include "engine/Material.h"
#include "render/Shaders.h"

namespace render {

Lighting Lighting::From(const engine::Light* light) {
    Lighting l;
    if (light) {
        // The light stores the way it shines; the shader wants the way back to the sun, hence the
        // minus.
        l.toSun = -light->direction();
        l.sun = light->color * light->intensity;
        l.ambientSky = light->ambientSkyColor;
        l.ambientGround = light->ambientGroundColor;
    }
    return l;
}

bool LitProgram::Build(const std::string& name, bool gles, std::string* error) {
    if (!program_.Build(name, shaders::kLitVertex, shaders::kLitFragment, gles, error)) return false;
    // Locations belong to the linked program, so they are fetched again after each successful
    // build.
    viewProjection_ = program_.Uniform("uViewProjection");
    model_ = program_.Uniform("uModel");
    normalMatrix_ = program_.Uniform("uNormalMatrix");
    color_ = program_.Uniform("uColor");
    unlit_ = program_.Uniform("uUnlit");
    cameraPosition_ = program_.Uniform("uCameraPosition");
    toSun_ = program_.Uniform("uToSun");
    sunColor_ = program_.Uniform("uSunColor");
    ambientSky_ = program_.Uniform("uAmbientSky");
    ambientGround_ = program_.Uniform("uAmbientGround");
    fogColor_ = program_.Uniform("uFogColor");
    fog_ = program_.Uniform("uFog");
    return true;
}

void LitProgram::Begin(const engine::Mat4& viewProjection, const engine::Vec3& cameraPosition,
                       const Lighting& lighting, const engine::Vec3& fogColor,
                       const engine::Vec3& fog) const {
    program_.Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(cameraPosition_, 1, glm::value_ptr(cameraPosition));
    glUniform3fv(toSun_, 1, glm::value_ptr(lighting.toSun));
    glUniform3fv(sunColor_, 1, glm::value_ptr(lighting.sun));
    glUniform3fv(ambientSky_, 1, glm::value_ptr(lighting.ambientSky));
    glUniform3fv(ambientGround_, 1, glm::value_ptr(lighting.ambientGround));
    glUniform3fv(fogColor_, 1, glm::value_ptr(fogColor));
    // The shader multiplies by the fog's reach instead of dividing by it at every pixel.
    const float reach = std::max(fog.y - fog.x, 0.001f);
    // Fog from 20 to 120 has a reach of 100 and sends 0.01. The 0.001 floor covers an end at or
    // before the start, which would otherwise divide by zero or flip the sign.
    glUniform3f(fog_, fog.x, 1.f / reach, fog.z);
}

void LitProgram::SetMesh(const engine::Mat4& model, const engine::Material& material) const {
    // The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2, 1, 1)
    // turns into (0.5, 1, 1). It needs an invertible model, so no axis may be scaled to zero.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(normalMatrix_, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4fv(color_, 1, glm::value_ptr(material.color));
    glUniform1f(unlit_, material.unlit ? 1.f : 0.f);
}

}  // namespace render
