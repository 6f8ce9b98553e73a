/*
 * Holds the GLSL that draws UI quads and the arithmetic that assigns a quad to a program variant.
 * UiProgramFor turns a shape kind and a fill clip mode into an index, and UiFragmentSource turns
 * that index back into preprocessor defines placed before one common fragment source. There,
 * Distance() yields a signed pixel distance, FillMask() the filled share of the pixel, and main()
 * combines them into coverage, outline blend and final alpha. The index arithmetic, the define
 * names and the #if tests depend on each other and have to change together.
 */
#include "render/UiShaders.h"

namespace render::shaders {

// Kinds other than polygon and star, unknown values included, land in the basic group. A star with
// a clockwise radial fill gives 2 + 3 = 5, the highest index; a rounded rectangle with a
// rectangular clip gives 0.
int UiProgramFor(int kind, int clipMode) {
    // The basic variant has no branch for kinds 3 and 4, so a star or polygon sent there would be
    // drawn with the ellipse distance that Distance() starts from, without any error.
    const int group = kind == kUiPolygon ? kUiProgramPolygon
                      : kind == kUiStar  ? kUiProgramStar
                                         : kUiProgramBasic;
    // A rectangular clip needs no variant of its own, because the FillMask() compiled without
    // UI_RADIAL handles both no clip and vClipRect. Both dial directions share one variant, where
    // mode 3 mirrors x before the angle is measured.
    const bool radial = clipMode == kUiClipRadialClockwise || clipMode == kUiClipRadialAnticlockwise;
    // The offset equals the number of groups, so radial indices 3 to 5 follow the plain 0 to 2
    // without overlap. A new group means raising kUiRadialVariant and kUiProgramCount too.
    return group + (radial ? kUiRadialVariant : 0);
}

// Undoes the sum made by UiProgramFor: for 5, 5 % 3 = 2 selects the star define and 5 >= 3 adds
// the radial one. Expects an index from 0 to 5; a negative one could index before kGroups.
std::string UiFragmentSource(int program) {
    // Ordered as the UiProgram values 0, 1, 2. The basic group defines nothing and so reaches the
    // #else branch of Distance().
    static const char* const kGroups[] = {"", "#define UI_POLYGON 1\n", "#define UI_STAR 1\n"};
    std::string source = kGroups[program % kUiRadialVariant];
    // The radial mask measures its angle from +y towards +x. At a fill of 0.25, a pixel at (10, 0)
    // has the angle pi/2, exactly where the fill ends, so its mask is 0 * 10 + 0.5 = 0.5.
    if (program >= kUiRadialVariant) source += "#define UI_RADIAL 1\n";
    // The defines go in front because the preprocessor settles each #if from what precedes it.
    return source + kUiFragment;
}

// The header's extern declaration gives this const pointer external linkage; without it the name
// would be local to this file. Positions arrive in pixels from the lower left: in an 800 wide
// viewport x = 200 becomes 200 / 800 * 2 - 1 = -0.5. Only vCoord is interpolated; the flat outputs
// take one vertex's value for a whole triangle, so the vertices of a quad should carry equal
// copies. The outputs have to match the fragment source's inputs in name, type and flat qualifier.
const char* const kUiVertex = R"(
layout(location = 0) in vec4 aPosCoord;
layout(location = 1) in vec4 aWidgetClip;
layout(location = 2) in vec4 aFill;
layout(location = 3) in vec4 aFillBottom;
layout(location = 4) in vec4 aOutline;
layout(location = 5) in vec4 aShape;
layout(location = 6) in vec4 aStyle;
layout(location = 7) in vec4 aExtra;
layout(location = 8) in vec4 aGradient;
layout(location = 9) in vec4 aClipRect;
layout(location = 10) in vec4 aPoly0;
layout(location = 11) in vec4 aPoly1;
layout(location = 12) in vec4 aPoly2;
layout(location = 13) in vec4 aPoly3;
uniform vec2 uViewport;
out vec4 vCoord;
flat out vec2 vClip;
flat out vec4 vFill;
flat out vec4 vFillBottom;
flat out vec4 vOutline;
flat out vec4 vShape;
flat out vec4 vStyle;
flat out vec4 vExtra;
flat out vec4 vGradient;
flat out vec4 vClipRect;
flat out vec4 vPoly0;
flat out vec4 vPoly1;
flat out vec4 vPoly2;
flat out vec4 vPoly3;
void main() {
    vCoord = vec4(aPosCoord.zw, aWidgetClip.xy);
    vClip = aWidgetClip.zw;
    vFill = aFill;
    vFillBottom = aFillBottom;
    vOutline = aOutline;
    vShape = aShape;
    vStyle = aStyle;
    vExtra = aExtra;
    vGradient = aGradient;
    vClipRect = aClipRect;
    vPoly0 = aPoly0;
    vPoly1 = aPoly1;
    vPoly2 = aPoly2;
    vPoly3 = aPoly3;
    gl_Position = vec4(aPosCoord.xy / uViewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Distances are in pixels, negative inside. The glyph atlas stores 0.625 (160 of 255) on a
// glyph's edge; vShape.y turns a step of the stored value into pixels.
const char* const kUiFragment = R"(
in vec4 vCoord;
flat in vec2 vClip;
flat in vec4 vFill;
flat in vec4 vFillBottom;
flat in vec4 vOutline;
flat in vec4 vShape;
flat in vec4 vStyle;
flat in vec4 vExtra;
flat in vec4 vGradient;
flat in vec4 vClipRect;
flat in vec4 vPoly0;
flat in vec4 vPoly1;
flat in vec4 vPoly2;
flat in vec4 vPoly3;
uniform sampler2D uAtlas;
uniform vec2 uAtlasSize;
layout(location = 0) out vec4 fragColor;

const float kPi = 3.14159265;
const float kGlyphEdge = 0.62745;

float RoundBox(vec2 p, vec2 b, float r) {
    r = min(r, min(b.x, b.y));
    vec2 q = abs(p) - b + r;
    return min(max(q.x, q.y), 0.0) + length(max(q, 0.0)) - r;
}

float Ellipse(vec2 p, vec2 ab) {
    ab = max(ab, vec2(0.001));
    float k1 = length(p / (ab * ab));
    if (k1 < 1e-6) return -min(ab.x, ab.y);
    float k0 = length(p / ab);
    return k0 * (k0 - 1.0) / k1;
}

// A wedge about the direction `mid` (unit vector), `side` (cos, sin of the half angle) to each
// side; the half angle is below pi.
float Wedge(vec2 p, vec2 mid, vec2 side) {
    vec2 q = vec2(mid.x * p.x + mid.y * p.y, -mid.y * p.x + mid.x * p.y);
    q.y = abs(q.y);
    float dist = length(q - side * max(dot(q, side), 0.0));
    return (side.x * q.y - side.y * q.x) < 0.0 ? -dist : dist;
}

float Segment(vec2 p, vec2 a, vec2 b) {
    vec2 pa = p - a, ba = b - a;
    float h = clamp(dot(pa, ba) / max(dot(ba, ba), 1e-6), 0.0, 1.0);
    return length(pa - ba * h);
}

// One edge of a polygon for its distance (squared, kept in d) and its crossing sign (s).
void Edge(vec2 p, vec2 a, vec2 b, inout float d, inout float s) {
    vec2 e = a - b;
    vec2 w = p - b;
    vec2 q = w - e * clamp(dot(w, e) / max(dot(e, e), 1e-6), 0.0, 1.0);
    d = min(d, dot(q, q));
    bool c1 = p.y >= b.y, c2 = p.y < a.y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
}

// The polygon of the quad's corners.
float Polygon(vec2 p, int count) {
    vec2 v[8];
    v[0] = vPoly0.xy; v[1] = vPoly0.zw; v[2] = vPoly1.xy; v[3] = vPoly1.zw;
    v[4] = vPoly2.xy; v[5] = vPoly2.zw; v[6] = vPoly3.xy; v[7] = vPoly3.zw;
    float d = 1e20;
    float s = 1.0;
    vec2 prev = v[7];
    if (count > 0) prev = v[count - 1];
    for (int i = 0; i < count; ++i) {
        Edge(p, prev, v[i], d, s);
        prev = v[i];
    }
    return s * sqrt(d);
}

// A star of `tips` tips on the ellipse `h` with its notches at `inner` of it, the first tip up:
// the polygon of its corners, turned out one step (vPoly0.xy: cos, sin of the step) at a time.
float Star(vec2 p, vec2 h, int tips, float inner) {
    vec2 step = vPoly0.xy;
    float d = 1e20;
    float s = 1.0;
    vec2 dir = vec2(0.0, 1.0);
    vec2 prev = vec2(step.y, step.x) * h * inner;
    for (int i = 0; i < 2 * tips; ++i) {
        vec2 v = dir * h * ((i - (i / 2) * 2) == 0 ? 1.0 : inner);
        Edge(p, prev, v, d, s);
        prev = v;
        dir = vec2(step.x * dir.x - step.y * dir.y, step.y * dir.x + step.x * dir.y);
    }
    return s * sqrt(d);
}

// The software rasteriser runs every branch of a shader for every pixel, so the corner loops of
// polygons and stars live in variants of their own; the basic variant holds the cheap shapes that
// make up most of a screen (rounded rectangles, ellipses, rings, lines and text).
float Distance() {
    vec2 p = vCoord.xy;
    vec2 h = vShape.yz;
#if defined(UI_POLYGON)
    return Polygon(p, int(vStyle.w + 0.5)) - vShape.w;
#elif defined(UI_STAR)
    return Star(p, h, int(vStyle.w + 0.5), vExtra.x);
#else
    int kind = int(vShape.x + 0.5);
    // Ellipses and rings share their outer edge.
    float d = Ellipse(p, h);
    if (kind == 0) {
        d = RoundBox(p, h, vShape.w);
    } else if (kind == 2) {
        d = max(d, -Ellipse(p, h - vec2(vStyle.x)));
        if (vExtra.z < 2.0 * kPi - 1e-4) d = max(d, Wedge(p, vPoly0.xy, vPoly0.zw));
    } else if (kind == 5) {
        d = Segment(p, vPoly0.xy, vPoly0.zw) - vStyle.x * 0.5;
    } else if (kind == 6) {
        float stored = texture(uAtlas, p / uAtlasSize).r;
        d = (kGlyphEdge - stored) * vShape.y;
    }
    return d;
#endif
}

// How much of the widget's fill this pixel is in (clipped sprites).
float FillMask() {
    int mode = int(vClip.x + 0.5);
    if (mode == 0) return 1.0;
    vec2 w = vCoord.zw;
#if defined(UI_RADIAL)
    float f = vClip.y;
    if (f >= 1.0) return 1.0;
    if (f <= 0.0) return 0.0;
    if (mode == 3) w.x = -w.x;
    float a = atan(w.x, w.y);
    if (a < 0.0) a += 2.0 * kPi;
    float r = length(w);
    return clamp(min((f * 2.0 * kPi - a) * r, a * r) + 0.5, 0.0, 1.0);
#else
    vec2 lo = w - vClipRect.xy;
    vec2 hi = vClipRect.zw - w;
    return clamp(min(min(lo.x, lo.y), min(hi.x, hi.y)) + 0.5, 0.0, 1.0);
#endif
}

void main() {
    // Derivatives first: they must be taken before any pixel of the quad is discarded.
    float d = Distance();
    float fw = max(fwidth(d), 0.001);
    float mask = FillMask();
    float outlineWidth = vStyle.y;
    float soft = vStyle.z;
    bool outside = vExtra.w > 0.5;
    float edge = outside ? d - outlineWidth : d;
    float cover = clamp(0.5 - edge / fw, 0.0, 1.0);
    if (soft > 0.0) cover = max(cover, 1.0 - smoothstep(0.0, soft, edge));
    float inOutline = 0.0;
    if (outlineWidth > 0.0)
        inOutline = outside ? clamp(0.5 + d / fw, 0.0, 1.0) : clamp(0.5 + (d + outlineWidth) / fw, 0.0, 1.0);
    vec4 fill = vFill;
    if (vGradient.x > 0.5) {
        float y = vGradient.w > 0.5 ? vCoord.w : vCoord.y;
        float t = clamp((vGradient.y - y) / max(vGradient.y - vGradient.z, 0.001), 0.0, 1.0);
        fill = mix(vFill, vFillBottom, t);
    }
    vec4 c = mix(vec4(fill.rgb * fill.a, fill.a), vec4(vOutline.rgb * vOutline.a, vOutline.a), inOutline);
    float alpha = c.a * cover * mask;
    if (alpha <= 0.001) discard;  // kUiInvisibleAlpha
    fragColor = vec4(c.rgb / max(c.a, 0.0001), alpha);
}
)";

}  // namespace render::shaders
