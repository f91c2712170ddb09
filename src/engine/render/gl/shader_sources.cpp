/*
 * Holds the GLSL text of the built-in programs as constant strings. The two mesh stages share
 * their switches: a value passed between them is declared in both under the same condition, so
 * both halves of a program need the same defines. The depth pair writes depth alone, and the
 * full-screen triangle feeds the sky and the blit through vNdc. None of the texts has a #version
 * line, so one must be put in front, ahead of the defines, before compiling.
 */
#include "engine/render/gl/shader_sources.h"

namespace engine::shader_sources {

// The pose arrives as four column vectors. For normals, a scale of (2, 1, 1) gives cofactors (1,
// 2, 2): a slope's normal along (1, 1, 0) becomes (1, 2, 0), still square to its edge, which went
// from (1, -1, 0) to (2, -1, 0). A normal flattened to nothing falls back to straight up, since
// normalizing it would divide by zero. The shadow lookup starts uNormalOffset away from the
// surface along vNormal, so SHADOWS compiles only together with LIT.
const char* const MeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;

uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec4 uUvTransform;
uniform float uNormalOffset;

#if defined(LIT) || defined(FOG)
out vec3 vWorld;
#endif
#if defined(LIT)
out vec3 vNormal;
#endif
#if defined(TEXTURED)
out vec2 vUv;
#endif
out vec4 vColor;
#if defined(SHADOWS)
out vec3 vShadow;
#endif

void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
#if defined(LIT)
    mat3 m = mat3(model);
    // The cofactor matrix: the inverse transpose up to scale, so normals survive any scale.
    mat3 normalMatrix = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vec3 normal = normalMatrix * aNormal;
    float length2 = dot(normal, normal);
    vNormal = length2 > 1e-20 ? normal * inversesqrt(length2) : vec3(0.0, 1.0, 0.0);
#endif
#if defined(LIT) || defined(FOG)
    vWorld = world.xyz;
#endif
#if defined(TEXTURED)
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
    vColor = aColor;
#if defined(SHADOWS)
    // The sun's projection is orthographic: w stays 1.
    vShadow = (uShadowMatrix * vec4(world.xyz + vNormal * uNormalOffset, 1.0)).xyz;
#endif
    gl_Position = uViewProjection * world;
}
)";

// Each variant is compiled with the defines of what it does: LIT, UNLIT or SPRITE; TEXTURED; FOG (1 linear,
// 2 exponential, 3 exponential squared); SHADOWS (1 hard, 2 soft), lit only; FLAT_AMBIENT, lit only. A pixel then
// runs only what its draw needs.
const char* const MeshFragment = R"(
precision highp float;
precision highp sampler2DShadow;

#if defined(LIT) || defined(FOG)
in vec3 vWorld;
#endif
#if defined(LIT)
in vec3 vNormal;
#endif
#if defined(TEXTURED)
in vec2 vUv;
#endif
in vec4 vColor;
#if defined(SHADOWS)
in vec3 vShadow;
#endif
out vec4 fragColor;

uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uMetallic;
uniform vec2 uSpecular; // The highlight's power, and the factor that keeps its energy.
uniform sampler2D uMainTex;
uniform sampler2DShadow uShadowMap;

uniform vec3 uCameraPosition;
uniform vec3 uTowardSun;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
uniform float uShadowStrength;
uniform float uShadowTexel;

#if defined(SHADOWS)
float SunVisibility() {
    vec3 p = vShadow;
    if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) return 1.0;
#if SHADOWS == 1
    return texture(uShadowMap, p);
#else
    // Each tap compares four texels and blends them, so four taps one of the light's texels apart give a soft edge
    // of three of them, whether the map holds a texel for each of the light's or one for every two.
    vec2 step = vec2(uShadowTexel);
    float lit = texture(uShadowMap, p + vec3(-step.x, -step.y, 0.0)) + texture(uShadowMap, p + vec3(step.x, -step.y, 0.0))
              + texture(uShadowMap, p + vec3(-step.x, step.y, 0.0)) + texture(uShadowMap, p + vec3(step.x, step.y, 0.0));
    return lit * 0.25;
#endif
}
#endif

#if defined(LIT)
vec3 Ambient(vec3 n) {
#if defined(FLAT_AMBIENT)
    return uAmbientSky;
#else
    return n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y) : mix(uAmbientEquator, uAmbientGround, -n.y);
#endif
}
#endif

vec3 Fog(vec3 color) {
#if !defined(FOG)
    return color;
#else
    float distance = length(vWorld - uCameraPosition);
#if FOG == 1
    float clear = (uFogParams.z - distance) / max(uFogParams.z - uFogParams.y, 1e-4);
#elif FOG == 2
    float clear = exp(-uFogParams.x * distance);
#else
    float clear = exp(-(uFogParams.x * distance) * (uFogParams.x * distance));
#endif
    return mix(uFogColor, color, clamp(clear, 0.0, 1.0));
#endif
}

void main() {
#if defined(TEXTURED)
    vec4 albedo = uColor * texture(uMainTex, vUv) * vColor;
#else
    vec4 albedo = uColor * vColor;
#endif
#if defined(LIT)
    vec3 n = normalize(vNormal);
    float sun = max(dot(n, uTowardSun), 0.0);
#if defined(SHADOWS)
    sun *= mix(1.0, SunVisibility(), uShadowStrength);
#endif
    vec3 diffuse = albedo.rgb * (1.0 - uMetallic);
    vec3 specularColor = mix(vec3(0.04), albedo.rgb, uMetallic);
    vec3 toEye = normalize(uCameraPosition - vWorld);
    vec3 halfway = normalize(uTowardSun + toEye);
    float highlight = pow(max(dot(n, halfway), 0.0), uSpecular.x) * uSpecular.y;
    vec3 ambient = Ambient(n);
    vec3 color = diffuse * (ambient + uSunColor * sun) + specularColor * (uSunColor * highlight * sun + ambient * uMetallic)
                 + uEmission;
    color = Fog(color);
#elif defined(UNLIT)
    vec3 color = Fog(albedo.rgb);
#else
    vec3 color = albedo.rgb;
#endif
    fragColor = vec4(color, albedo.a);
}
)";

// Position and pose sit at the same locations as in MeshVertex, so vertex arrays laid out for that
// one serve here too. Normals, texture and colour play no part: a caster's depth depends on its
// mesh, submesh and pose, whatever its material.
const char* const DepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * (mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0));
}
)";

// No colour output is declared, and depth comes from gl_Position through the fixed stages. The
// shader must still exist, as an ES program does not link without a fragment stage.
const char* const DepthFragment = R"(
precision mediump float;
void main() {}
)";

// Needs no vertex buffer: a draw of three vertices numbers them 0, 1 and 2, which gives corners
// (0, 0), (2, 0) and (0, 2), so (-1, -1), (3, -1) and (-1, 3) in vNdc. The parts beyond 1 are
// clipped away. Depth is 1, the far plane, so a depth test against a buffer cleared to 1 must let
// equal values pass.
const char* const FullscreenVertex = R"(
out vec2 vNdc;
void main() {
    // One triangle that covers the screen.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vNdc = corner * 2.0 - 1.0;
    gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

// Each pixel is taken back to the world at the near and far planes, and the difference is its view
// direction. Both points are divided by w first, as perspective needs. With a uSkyStretch of 2, a
// direction.y of 0.5 already gives the full sky colour. The clamps keep pow from a negative base
// and stop the gradient beyond its ends. Fog is total at the horizon, half at an up of 0.175 and
// gone from 0.35.
const char* const SkyFragment = R"(
precision highp float;
in vec2 vNdc;
out vec4 fragColor;
uniform mat4 uInverseViewProjection;
uniform vec3 uSkyColor;
uniform vec3 uHorizonColor;
uniform vec3 uGroundColor;
uniform vec3 uFogColor;
uniform int uFog;
uniform float uSkyStretch; // One over the sine of the sky's height: the gradients span that height, not a quadrant.
void main() {
    vec4 nearPoint = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float up = direction.y * uSkyStretch;
    vec3 color = up >= 0.0 ? mix(uHorizonColor, uSkyColor, pow(clamp(up, 0.0, 1.0), 0.6))
                           : mix(uHorizonColor, uGroundColor, pow(clamp(-up, 0.0, 1.0), 0.4));
    // Fog melts into the sky at the horizon, so that no edge of the world shows.
    if (uFog == 1) color = mix(uFogColor, color, smoothstep(0.0, 0.35, abs(up)));
    fragColor = vec4(color, 1.0);
}
)";

// Maps vNdc from -1..1 to texture coordinates 0..1, so the source fills the viewport whatever its
// size. A uColor of all ones copies it unchanged; alpha is multiplied too.
const char* const BlitFragment = R"(
precision highp float;
in vec2 vNdc;
out vec4 fragColor;
uniform sampler2D uSource;
uniform vec4 uColor;
void main() {
    fragColor = texture(uSource, vNdc * 0.5 + 0.5) * uColor;
}
)";

} // namespace engine::shader_sources
