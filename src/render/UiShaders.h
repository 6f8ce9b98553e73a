#pragma once
// The UI pass's GLSL sources, without their version line (ShaderProgram adds it). One program
// draws every widget: vector shapes by signed distance, and text from the glyph atlas, so a whole
// frame of UI needs a new draw call only where its clip rectangle changes.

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

extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace render::shaders
