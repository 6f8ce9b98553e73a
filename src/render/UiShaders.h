#pragma once
// The UI pass's GLSL sources, without their version line (ShaderProgram adds it). One shader
// draws every widget: vector shapes by signed distance, and text from the glyph atlas. The
// software rasteriser pays for every branch of a shader on every pixel, so the dearer shapes
// (polygons, stars) and the radial fill of cool-down dials are variants of their own; the cheap
// shapes that make up most of a screen share one variant, and a frame of UI needs a new draw
// call only where its clip rectangle or the variant changes.

#include <string>

namespace render::shaders {

// Shape kinds as the vertices carry them (the shader's numbering).
enum UiKind : int {
    kUiRoundRect = 0,
    kUiEllipse = 1,
    kUiRing = 2,
    kUiStar = 3,
    kUiPolygon = 4,
    kUiLine = 5,
    kUiGlyph = 6,
};

// Fill clipping as the vertices carry it.
enum UiClipMode : int {
    kUiClipNone = 0,
    kUiClipRect = 1,
    kUiClipRadialClockwise = 2,
    kUiClipRadialAnticlockwise = 3,
};

// The shader's variants: the basic shapes (rounded rectangles, ellipses, rings, lines, text),
// polygons and stars, each without and with the radial fill of cool-down dials; a quad's kind
// and fill clip mode pick its variant.
enum UiProgram : int {
    kUiProgramBasic = 0,
    kUiProgramPolygon = 1,
    kUiProgramStar = 2,
};
inline constexpr int kUiRadialVariant = 3;
inline constexpr int kUiProgramCount = 6;

// The fragment shader discards a pixel whose alpha is at most this (kUiFragment says 0.001).
inline constexpr float kUiInvisibleAlpha = 0.001f;

// The variant that draws a quad of this kind with this fill clip mode.
int UiProgramFor(int kind, int clipMode);
// The fragment source of a variant (without the version line).
std::string UiFragmentSource(int program);

extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace render::shaders
