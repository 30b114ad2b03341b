/*
 * Lights surfaces partly per vertex and partly per pixel: the mesh vertex stage works out ambient,
 * glow and unshadowed sun, and its fragment stage adds shadows, lamps and fog. Both stages of a
 * pair must be compiled with the same defines, because the values passed between them depend on
 * SHADOW_TAPS and POINT_LIGHTS. Those two must be defined even when off, as 0, since GLSL ES does
 * not read an unknown name in #if as zero. Attribute slots agree between the mesh and shadow
 * programs, so the same vertex data can feed both.
 */
#pragma once
// GLSL of the 3D view's programs: lit meshes (static and skinned), shadow depth, the sky, and the merge
// of a split pass's picture. The mesh and sky fragments end with glsl::kFinish, pasted in for
// "#include_finish".

namespace engine::render::glsl {

// Each matrix row is dotted with the position, so three vec4 rows hold an affine transform; bone 2
// uses rows 6, 7 and 8, and a skinned draw ignores the instance rows. Cofactors keep normals right
// under uneven scale: with x scaled by 2, the normal (1, 1, 0) becomes (1, 2, 0) before
// normalizing, as the stretched surface needs. The sign of the determinant turns normals back
// outward for mirrored items. Ambient is all sky for a normal straight up, all ground straight
// down, and an even mix sideways.
inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aEmission;
layout(location = 5) in vec4 aRow0;
layout(location = 6) in vec4 aRow1;
layout(location = 7) in vec4 aRow2;
layout(location = 8) in vec4 aTint;
layout(location = 9) in vec4 aInstanceEmission;
layout(location = 10) in vec4 aFlags;
#ifdef SKINNED
layout(location = 4) in uint aBone;
uniform vec4 uBones[SKIN_ROWS];  // three rows of each bone's affine matrix, bind space to world
#endif
uniform mat4 uViewProjection;
uniform vec3 uToSun;
uniform vec3 uSunLight;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
out vec4 vBase;     // rgb: ambient-lit colour plus glow, a: opacity
out vec3 vSun;      // colour the sun adds where it is not shadowed
out vec3 vWorld;
#if SHADOW_TAPS > 0
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
out vec3 vShadow;
#endif
#if POINT_LIGHTS
out vec3 vNormal;
out vec3 vAlbedo;
#endif

vec3 DecodeSrgb(vec3 c) {
    return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878);
}

void main() {
#ifdef SKINNED
    int bone = int(aBone) * 3;
    vec4 row0 = uBones[bone], row1 = uBones[bone + 1], row2 = uBones[bone + 2];
#else
    vec4 row0 = aRow0, row1 = aRow1, row2 = aRow2;
#endif
    vec4 local = vec4(aPosition, 1.0);
    vec3 world = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
    // Cofactors of the linear part: the inverse transpose times the determinant, exact for any scale.
    vec3 m0 = vec3(row0.x, row1.x, row2.x), m1 = vec3(row0.y, row1.y, row2.y);
    vec3 m2 = vec3(row0.z, row1.z, row2.z);
    vec3 c0 = cross(m1, m2);
    vec3 normal = normalize((c0 * aNormal.x + cross(m2, m0) * aNormal.y + cross(m0, m1) * aNormal.z) *
                            sign(dot(m0, c0)));
    vec3 albedo = DecodeSrgb(aColor.rgb) * aTint.rgb;
    vec3 ambient = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
    vec3 glow = albedo * (aEmission * aInstanceEmission.w) + aInstanceEmission.rgb;
    vBase = vec4(albedo * ambient + glow, aColor.a * aTint.a);
    vSun = albedo * uSunLight * max(dot(normal, uToSun), 0.0);
    vWorld = world;
#if SHADOW_TAPS > 0
    // Items that receive no shadow compare at depth 0, which always passes.
    vShadow = (uShadowMatrix * vec4(world + normal * uShadowNormalOffset, 1.0)).xyz * vec3(1.0, 1.0, aFlags.x);
#endif
#if POINT_LIGHTS
    vNormal = normal;
    vAlbedo = albedo;
#endif
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The shadow maps are skipped where the sun adds nothing. Taking the smaller of the two map
// results lets a shadow in either one darken the pixel, and changes nothing when both samplers
// read the same map. With a fade from 40 to 50 metres, a fully shadowed pixel at 45 shows half the
// sun. A lamp of range 10 has w = 0.1, so at distance 5 falloff is 0.5 and squares to a quarter of
// its colour; a surface side-on to it still gets 0.4 of that. Fog is mixed in before Finish, while
// colours are still linear.
inline constexpr const char* kMeshFragment = R"(#version 300 es
#include_finish
in vec4 vBase;
in vec3 vSun;
in vec3 vWorld;
uniform vec3 uCameraPosition;
#if SHADOW_TAPS > 0
in vec3 vShadow;
uniform highp sampler2DShadow uShadowMap;
uniform highp sampler2DShadow uFigureShadowMap;  // the figures' shadows when drawn apart, else uShadowMap
uniform float uShadowSpread;      // texture units between taps
uniform vec2 uShadowFade;         // metres: fading starts, shadows end
#endif
#if POINT_LIGHTS
in vec3 vNormal;
in vec3 vAlbedo;
uniform vec4 uLightPosition[POINT_LIGHTS];   // xyz position, w one over the range
uniform vec3 uLightColor[POINT_LIGHTS];      // black for an unused slot
#endif
out vec4 fragColor;

#if SHADOW_TAPS > 0
float Lit(highp sampler2DShadow map, vec3 c) {
    float d = uShadowSpread;
#if SHADOW_TAPS == 1
    return texture(map, c);
#elif SHADOW_TAPS == 4
    return 0.25 * (texture(map, c + vec3(-d, -d, 0.0) * 0.5) + texture(map, c + vec3(d, -d, 0.0) * 0.5) +
                   texture(map, c + vec3(-d, d, 0.0) * 0.5) + texture(map, c + vec3(d, d, 0.0) * 0.5));
#else
    float lit = 0.0;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) lit += texture(map, c + vec3(float(x), float(y), 0.0) * d * 0.75);
    }
    return lit / 9.0;
#endif
}
#endif

float SunVisibility(float distanceToCamera) {
#if SHADOW_TAPS > 0
    float fade = clamp((distanceToCamera - uShadowFade.x) / (uShadowFade.y - uShadowFade.x), 0.0, 1.0);
    // Beyond the shadows' reach the map is not read at all.
    if (fade >= 1.0) return 1.0;
    float lit = min(Lit(uShadowMap, vShadow), Lit(uFigureShadowMap, vShadow));
    return mix(lit, 1.0, fade);
#else
    return 1.0;
#endif
}

#if POINT_LIGHTS
// A fixed number of slots, unrolled: no per-pixel loop control.
vec3 PointLights(vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        vec3 toLight = uLightPosition[i].xyz - vWorld;
        float distance2 = dot(toLight, toLight);
        float inverseDistance = inversesqrt(max(distance2, 1e-8));
        float falloff = clamp(1.0 - distance2 * inverseDistance * uLightPosition[i].w, 0.0, 1.0);
        // Wrapped diffuse: lamps pool their light softly on the ground around them.
        float facing = clamp(dot(normal, toLight) * inverseDistance * 0.6 + 0.4, 0.0, 1.0);
        sum += uLightColor[i] * (falloff * falloff * facing);
    }
    return sum;
}
#endif

void main() {
    float distanceToCamera = distance(vWorld, uCameraPosition);
    vec3 color = vBase.rgb;
    if (vSun.r + vSun.g + vSun.b > 0.0) color += vSun * SunVisibility(distanceToCamera);
#if POINT_LIGHTS
    color += vAlbedo * PointLights(normalize(vNormal));
#endif
    fragColor = vec4(Finish(ApplyFog(color, distanceToCamera)), vBase.a);
}
)";

// Places vertices with the same row arithmetic as kMeshVertex, so a caster's shadow lines up with
// its drawn shape. A change to the bone layout or to the row slots must be made in both.
inline constexpr const char* kShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 5) in vec4 aRow0;
layout(location = 6) in vec4 aRow1;
layout(location = 7) in vec4 aRow2;
#ifdef SKINNED
layout(location = 4) in uint aBone;
uniform vec4 uBones[SKIN_ROWS];
#endif
uniform mat4 uLightViewProjection;
void main() {
#ifdef SKINNED
    int bone = int(aBone) * 3;
    vec4 row0 = uBones[bone], row1 = uBones[bone + 1], row2 = uBones[bone + 2];
#else
    vec4 row0 = aRow0, row1 = aRow1, row2 = aRow2;
#endif
    vec4 local = vec4(aPosition, 1.0);
    vec4 world = vec4(dot(row0, local), dot(row1, local), dot(row2, local), 1.0);
    gl_Position = uLightViewProjection * world;
}
)";

// Empty because depth is written from gl_Position without any help, and the shadow pass has no
// colour output.
inline constexpr const char* kShadowFragment = R"(#version 300 es
void main() {}
)";

// Needs no vertex buffer: vertex ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3),
// one triangle that covers the whole screen. Depth comes out as exactly 1, the far plane, so over
// a buffer cleared to 1 the depth test must accept equal values.
inline constexpr const char* kSkyVertex = R"(#version 300 es
uniform mat4 uInverseViewProjection;
out vec4 vFar;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    // Homogeneous points interpolate exactly across the screen; divided per pixel.
    vFar = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The far point is used directly as a direction, so the inverse matrix must be built without the
// camera's position. The square root makes colour change fastest near the horizon: up = 0.25 is
// already halfway to the top colour. Haze is full at the horizon and about 1% at up = 0.5, and
// vanishes when fog density is 0. Repeated squaring takes halo to the 16th power, and the last
// product to the 48th, for a tight glow around the disc.
inline constexpr const char* kSkyFragment = R"(#version 300 es
#include_finish
in vec4 vFar;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyBottom;
uniform vec3 uToSun;
uniform vec3 uSunLight;
out vec4 fragColor;
void main() {
    vec3 direction = normalize(vFar.xyz / vFar.w);
    float up = direction.y;
    vec3 sky = up > 0.0 ? mix(uSkyHorizon, uSkyTop, sqrt(up)) : mix(uSkyHorizon, uSkyBottom, sqrt(-up));
    // Distant ground and air meet the fog at the horizon, so far items fade into the sky.
    float haze = exp(-abs(up) * 9.0);
    sky = mix(sky, uFogColor, haze * (1.0 - exp(-uFog.y * 400.0)));
    float toSun = max(dot(direction, uToSun), 0.0);
    float halo = toSun * toSun;
    halo *= halo;
    halo *= halo;
    halo *= halo;
    sky += uSunLight * (smoothstep(0.9990, 0.9996, toSun) * 0.8 + halo * halo * halo * 0.06);
    fragColor = vec4(Finish(sky), 1.0);
}
)";

/// Lays the split pass's picture over the view where it is nearer, in the cells its figures may cover.
inline constexpr const char* kMergeVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
void main() {
    gl_Position = vec4(aCorner, 0.0, 1.0);
}
)";

// Fetches by window pixel without scaling, so the split picture must match the target's size and
// origin. Writing the stored depth lets the depth test choose the nearer surface and leaves
// correct depth for later draws. Colour is copied unchanged because the mesh fragments have
// already put it through Finish.
inline constexpr const char* kMergeFragment = R"(#version 300 es
precision highp float;
uniform highp sampler2D uColor;
uniform highp sampler2D uDepth;
out vec4 fragColor;
void main() {
    ivec2 texel = ivec2(gl_FragCoord.xy);
    // The picture is cleared to alpha 0 and holds only opaque items.
    vec4 color = texelFetch(uColor, texel, 0);
    if (color.a == 0.0) discard;
    gl_FragDepth = texelFetch(uDepth, texel, 0).r;
    fragColor = color;
}
)";

}  // namespace engine::render::glsl
