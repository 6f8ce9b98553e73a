#include "render/Shaders.h"

namespace render::shaders {

// A tiny per-pixel noise, added at a fraction of one colour step so long gradients do not band.
#define MR_DITHER                                                                               \
    "float Dither() {\n return fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, " \
    "0.00583715)))) - 0.5;\n}\n"

// Every model is flat-shaded (a face's corners share its normal), so the light is the same all
// over a face and is worked out once per corner; only the fog, which follows the distance, is
// worked out per pixel. That keeps the pixel's share small: a software rasteriser spends most of
// a frame there.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
uniform float uUnlit;
uniform vec3 uCameraPosition;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
out vec3 vFromCamera;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec4 base = aColor * uColor;
    vec3 n = normalize(uNormalMatrix * aNormal);
    float sun = max(dot(n, uToSun), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 lit = base.rgb * (ambient + uSunColor * sun);
    vColor = vec4(mix(lit, base.rgb, uUnlit), base.a);
    vFromCamera = world.xyz - uCameraPosition;
    gl_Position = uViewProjection * world;
}
)";

// The fog: uFog is its start, 1 / (end - start) and whether it is on (0 or 1); unlit parts take
// none.
const char* const kLitFragment = MR_DITHER R"(
in vec3 vFromCamera;
in vec4 vColor;
uniform float uUnlit;
uniform vec3 uFogColor;
uniform vec3 uFog;
layout(location = 0) out vec4 fragColor;
void main() {
    float fog = uFog.z * (1.0 - uUnlit) * clamp((length(vFromCamera) - uFog.x) * uFog.y, 0.0, 1.0);
    vec3 color = mix(vColor.rgb, uFogColor, fog);
    fragColor = vec4(color + Dither() / 255.0, vColor.a);
}
)";

const char* const kScreenVertex = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Vertices 0, 1 and 2 land at (−1, −1), (3, −1) and (−1, 3), one triangle that covers the whole
// screen without a vertex buffer. Dividing by w undoes the perspective.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vDirection = far.xyz / far.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const kSkyFragment = MR_DITHER R"(
in vec3 vDirection;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
layout(location = 0) out vec4 fragColor;
void main() {
    float up = clamp(normalize(vDirection).y, 0.0, 1.0);
    vec3 color = mix(uSkyHorizon, uSkyTop, pow(up, 0.6));
    fragColor = vec4(color + Dither() / 255.0, 1.0);
}
)";

// Doubling makes positions of ±0.5 into ±1, the scale on which the fragment shader fades the blob.
const char* const kBlobVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
uniform mat4 uModel;
out vec2 vLocal;
out vec3 vWorld;
void main() {
    vLocal = aPosition.xz * 2.0;
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
}
)";

// The shadow is full out to radius 0.45 and gone at 1, which leaves a square's corners, at about
// 1.41, clear. Fog thins the alpha instead of tinting the black: strength 0.8 in half fog gives
// 0.4 at the centre.
const char* const kBlobFragment = R"(
in vec2 vLocal;
in vec3 vWorld;
uniform float uStrength;
uniform vec3 uCameraPosition;
uniform vec3 uFog;
layout(location = 0) out vec4 fragColor;
void main() {
    float r = length(vLocal);
    float fog = uFog.z * clamp((length(vWorld - uCameraPosition) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    float alpha = uStrength * (1.0 - smoothstep(0.45, 1.0, r)) * (1.0 - fog);
    fragColor = vec4(0.0, 0.0, 0.0, alpha);
}
)";

#undef MR_DITHER

}  // namespace render::shaders
