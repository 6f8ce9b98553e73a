#pragma once
// The GLSL of the particles, without its version line (ShaderProgram adds the one the context
// needs). Inside what GLSL 3.30 and GLSL ES 3.00 both accept.

namespace render::shaders {

// Particle quads: each shape drawn procedurally from the quad's corner coordinates (no texture),
// faded by the camera's fog; one program for both blend modes.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;

}  // namespace render::shaders
