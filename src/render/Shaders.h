#pragma once
// The renderer's GLSL sources, without their version line (ShaderProgram adds the one the context
// needs). They stay inside what GLSL 3.30 and GLSL ES 3.00 both accept.

namespace render::shaders {

// Meshes: vertex colour × material colour, sun, hemisphere ambient, distance fog.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// The sky gradient, one triangle over the whole screen.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// One triangle over the whole screen, passing the picture's texture coordinates on as vUv (the
// speed-up blur and the scaled 3D view draw with it).
extern const char* const kScreenVertex;
// The soft dark blob under a car.
extern const char* const kBlobVertex;
extern const char* const kBlobFragment;

}  // namespace render::shaders
