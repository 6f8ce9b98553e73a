#pragma once
// The GLSL of the particles, without its version line (ShaderProgram adds the one the context
// needs). Inside what GLSL 3.30 and GLSL ES 3.00 both accept.

#include <string>

namespace render::shaders {

// Particle quads: each shape drawn procedurally from the quad's corner coordinates (no texture),
// faded by the camera's fog; a program per shape (the software rasteriser runs every branch of a
// shader for every pixel, so one program for all eight would pay for all eight), for both blend
// modes.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;

// The number of shapes, one program each.
inline constexpr int kParticleShapes = 8;
// The fragment source of the program drawing `shape` (0 … kParticleShapes − 1).
std::string ParticleFragmentSource(int shape);

}  // namespace render::shaders
