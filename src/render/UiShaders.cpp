#include "render/UiShaders.h"

namespace render::shaders {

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

// A wedge from angle `start` sweeping `sweep` anticlockwise (radians, sweep below two pi).
float Wedge(vec2 p, float start, float sweep) {
    float mid = start + sweep * 0.5;
    float c = cos(mid), s = sin(mid);
    vec2 q = vec2(c * p.x + s * p.y, -s * p.x + c * p.y);
    q.y = abs(q.y);
    float h = sweep * 0.5;
    vec2 e = vec2(cos(h), sin(h));
    float dist = length(q - e * max(dot(q, e), 0.0));
    return (e.x * q.y - e.y * q.x) < 0.0 ? -dist : dist;
}

float Segment(vec2 p, vec2 a, vec2 b) {
    vec2 pa = p - a, ba = b - a;
    float h = clamp(dot(pa, ba) / max(dot(ba, ba), 1e-6), 0.0, 1.0);
    return length(pa - ba * h);
}

// A star with `n` tips on the ellipse `h`, notches at `inner` of it; the first tip points up.
float Star(vec2 p, vec2 h, float n, float inner) {
    float r = min(h.x, h.y);
    p *= r / max(h, vec2(0.001));
    float an = kPi / max(n, 2.0);
    float bn = abs(mod(atan(p.x, p.y) + an, 2.0 * an) - an);
    vec2 q = length(p) * vec2(sin(bn), cos(bn));
    vec2 a = vec2(0.0, r);
    vec2 b = inner * r * vec2(sin(an), cos(an));
    float dist = Segment(q, a, b);
    vec2 e = b - a, w = q - a;
    return (e.x * w.y - e.y * w.x) < 0.0 ? -dist : dist;
}

float Polygon(vec2 p, int count) {
    vec2 v[8];
    v[0] = vPoly0.xy; v[1] = vPoly0.zw; v[2] = vPoly1.xy; v[3] = vPoly1.zw;
    v[4] = vPoly2.xy; v[5] = vPoly2.zw; v[6] = vPoly3.xy; v[7] = vPoly3.zw;
    float d = dot(p - v[0], p - v[0]);
    float s = 1.0;
    for (int i = 0; i < 8; ++i) {
        if (i >= count) break;
        int j = i == 0 ? count - 1 : i - 1;
        vec2 e = v[j] - v[i];
        vec2 w = p - v[i];
        vec2 b = w - e * clamp(dot(w, e) / max(dot(e, e), 1e-6), 0.0, 1.0);
        d = min(d, dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * sqrt(d);
}

float Distance() {
    int kind = int(vShape.x + 0.5);
    vec2 p = vCoord.xy;
    vec2 h = vShape.yz;
    if (kind == 0) return RoundBox(p, h, vShape.w);
    if (kind == 1) return Ellipse(p, h);
    if (kind == 2) {
        float t = vStyle.x;
        float band = max(Ellipse(p, h), -Ellipse(p, h - vec2(t)));
        if (vExtra.z < 2.0 * kPi - 1e-4) band = max(band, Wedge(p, vExtra.y, vExtra.z));
        return band;
    }
    if (kind == 3) return Star(p, h, vStyle.w, vExtra.x);
    if (kind == 4) return Polygon(p, int(vStyle.w + 0.5)) - vShape.w;
    if (kind == 5) return Segment(p, vPoly0.xy, vPoly0.zw) - vStyle.x * 0.5;
    float stored = texture(uAtlas, p / uAtlasSize).r;
    return (kGlyphEdge - stored) * vShape.y;
}

// How much of the widget's fill this pixel is in (clipped sprites).
float FillMask() {
    int mode = int(vClip.x + 0.5);
    if (mode == 0) return 1.0;
    vec2 w = vCoord.zw;
    if (mode == 1) {
        vec2 lo = w - vClipRect.xy;
        vec2 hi = vClipRect.zw - w;
        return clamp(min(min(lo.x, lo.y), min(hi.x, hi.y)) + 0.5, 0.0, 1.0);
    }
    float f = vClip.y;
    if (f >= 1.0) return 1.0;
    if (f <= 0.0) return 0.0;
    if (mode == 3) w.x = -w.x;
    float a = atan(w.x, w.y);
    if (a < 0.0) a += 2.0 * kPi;
    float r = length(w);
    return clamp(min((f * 2.0 * kPi - a) * r, a * r) + 0.5, 0.0, 1.0);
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
    if (alpha <= 0.001) discard;
    fragColor = vec4(c.rgb / max(c.a, 0.0001), alpha);
}
)";

}  // namespace render::shaders
