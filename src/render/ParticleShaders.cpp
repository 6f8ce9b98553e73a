/*
 * Holds the GLSL that shapes and colours the particle quads. The vertex stage projects each corner
 * and hands on its colour, corner coordinates, shape and variant numbers and a fog amount. In the
 * fragment stage the branch picked by PARTICLE_SHAPE sets `k` and `hot`; the common end then
 * whitens the colour, scales `k` by the particle's alpha and applies the fog. `uAdditive` chooses
 * the output form at run time, so the same program serves both blend modes. ParticleFragmentSource
 * joins a shape number to the common fragment text.
 */
#include "render/ParticleShaders.h"

#include <string>

namespace render::shaders {

// Locations 0 to 3 must match the attributes set up in ParticleRenderer::Init: three floats of
// position, two of corner, four of colour, then shape and variant together. Fog grows linearly
// with the distance from the camera, not with depth: with start 20 and end 100, a corner 60 away
// gets (60 − 20) / 80 = 0.5. The 0.001 keeps the division defined when start and end are equal,
// and a third component of 0 turns the fog off.
const char* const kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aShape;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uFog;  // start, end, on (0 or 1)
out vec2 vCorner;
out vec4 vColor;
flat out float vShape;
flat out float vVariant;
out float vFog;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    vShape = aShape.x;
    vVariant = aShape.y;
    float dist = length(aPosition - uCameraPosition);
    vFog = uFog.z * clamp((dist - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Shapes by number, as engine::ParticleShape lists them: spark, star, ring, puff, glow, streak,
// bolt, flash; PARTICLE_SHAPE picks the one a program draws. `k` is how much of the particle's
// colour a pixel gets; `hot` how far it is whitened at its brightest part.
const char* const kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
flat in float vShape;
flat in float vVariant;
in float vFog;
uniform float uAdditive;
uniform vec3 uFogColor;
uniform vec2 uViewport;
layout(location = 0) out vec4 fragColor;

float Tri(float x) {
    return abs(fract(x) * 2.0 - 1.0);
}
float Hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}
float Noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float a = Hash(i);
    float b = Hash(i + vec2(1.0, 0.0));
    float c = Hash(i + vec2(0.0, 1.0));
    float d = Hash(i + vec2(1.0, 1.0));
    return mix(mix(a, b, f.x), mix(c, d, f.x), f.y);
}

void main() {
    vec2 c = vCorner;
    float r = length(c);
    vec3 rgb = vColor.rgb;
    float k = 0.0;
    float hot = 0.0;
#if PARTICLE_SHAPE == 0
    {
        // Spark: a hot head at +y, the tail thinning and fading behind it.
        float t = c.y * 0.5 + 0.5;
        float w = 1.0 - smoothstep(0.0, 1.0, abs(c.x) / mix(0.3, 1.0, t));
        k = w * t * t * 1.3;
        hot = smoothstep(0.55, 1.0, t) * w;
    }
#elif PARTICLE_SHAPE == 1
    {
        // Star: five tips, a white heart and a soft halo.
        float a = atan(c.x, c.y);
        float tips = pow(0.5 + 0.5 * cos(5.0 * a), 1.6);
        float edge = mix(0.42, 0.95, tips);
        float fill = 1.0 - smoothstep(edge - 0.09, edge + 0.01, r);
        float halo = max(1.0 - r, 0.0);
        k = fill + 0.35 * halo * halo;
        hot = (1.0 - smoothstep(0.0, 0.3, r)) * 0.7;
        // A deeper rim, so a star reads against a bright sky.
        rgb *= 1.0 - 0.4 * smoothstep(edge - 0.3, edge - 0.05, r);
    }
#elif PARTICLE_SHAPE == 2
    {
        // Ring: a bright rim and a faint skin inside it.
        float band = exp(-pow((r - 0.86) / 0.065, 2.0));
        float skin = 0.1 + 0.22 * smoothstep(0.2, 0.84, r);
        k = (band + skin * (1.0 - smoothstep(0.84, 0.9, r))) * (1.0 - smoothstep(0.96, 1.0, r));
        hot = band * 0.45;
    }
#elif PARTICLE_SHAPE == 3
    {
        // Puff: a lumpy cloud, lit from above.
        float n = Noise(c * 2.2 + vVariant * 37.0) * 0.65 + Noise(c * 5.0 - vVariant * 11.0) * 0.35;
        float edge = r + (n - 0.5) * 0.5;
        k = 1.0 - smoothstep(0.4, 0.95, edge);
        rgb *= 0.7 + 0.42 * (c.y * 0.5 + 0.5) + 0.15 * (n - 0.5);
    }
#elif PARTICLE_SHAPE == 4
    {
        // Glow: a round light, brightest at its heart.
        float g = max(1.0 - r, 0.0);
        k = g * g * (0.55 + 0.45 * g);
        hot = g * g * g * 0.6;
    }
#elif PARTICLE_SHAPE == 5
    {
        // Streak: a thin line, tapered at both ends, a little brighter towards its head.
        float w = 1.0 - smoothstep(0.0, 1.0, abs(c.x));
        float l = 1.0 - abs(c.y);
        k = w * w * smoothstep(0.0, 0.7, l) * (0.55 + 0.45 * (c.y * 0.5 + 0.5));
        hot = w * w * w * 0.5;
    }
#elif PARTICLE_SHAPE == 6
    {
        // Bolt: a zigzag down the quad's length with a white core and a coloured glow.
        float s = vVariant * 13.0;
        float x0 = (Tri(c.y * 1.3 + s) - 0.5) * 0.8 + (Tri(c.y * 3.7 + s * 2.0) - 0.5) * 0.35;
        float d = abs(c.x - x0);
        float ends = 1.0 - smoothstep(0.7, 1.0, abs(c.y));
        float core = 1.0 - smoothstep(0.05, 0.13, d);
        k = (core + 0.6 * exp(-d * d * 25.0)) * ends;
        hot = core * ends;
    }
#else
    {
        // Flash: the whole picture, brightest towards its edges.
        vec2 p = gl_FragCoord.xy / max(uViewport, vec2(1.0)) * 2.0 - 1.0;
        k = 0.4 + 0.6 * smoothstep(0.2, 1.4, length(p));
    }
#endif
    rgb = mix(rgb, vec3(1.0), clamp(hot, 0.0, 1.0) * 0.75);
    float alpha = clamp(k, 0.0, 1.5) * vColor.a;
    if (uAdditive > 0.5) {
        fragColor = vec4(rgb * alpha * (1.0 - vFog), 1.0);
    } else {
        fragColor = vec4(mix(rgb, uFogColor, vFog), min(alpha, 1.0));
    }
}
)";

// The define has to precede the common text, whose #if chain tests it: 3 keeps only the puff's
// branch, and a number outside 0 to 6 falls to the #else, the flash. The common end treats fog by
// blend mode: added light is dimmed towards nothing, since mixing in the fog colour would add that
// colour to the picture, while a covering cloud turns towards the fog colour and keeps its alpha.
std::string ParticleFragmentSource(int shape) {
    // The string is returned by value, so a caller passing on its c_str() must hold it meanwhile,
    // as ParticleRenderer::Program does with a local.
    return "#define PARTICLE_SHAPE " + std::to_string(shape) + "\n" + kParticleFragment;
}

}  // namespace render::shaders
