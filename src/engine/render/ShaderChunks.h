#pragma once
// GLSL shared by the renderer's shaders, pasted in after the version line.

namespace engine::render::glsl {

/// Fog, exposure, tone curve and sRGB encoding: every pixel of the 3D view ends through Finish.
inline constexpr const char* kFinish = R"(
uniform vec3 uFogColor;
uniform vec2 uFog;        // start metres, density per metre
uniform float uExposure;
uniform float uNightShift; // 0..1

vec3 ApplyFog(vec3 color, float distanceToCamera) {
    float fog = 1.0 - exp(-uFog.y * max(distanceToCamera - uFog.x, 0.0));
    return mix(color, uFogColor, fog);
}

// Linear below 0.8, then a soft shoulder towards 1 so that bright sunlit colours keep their hue.
vec3 ToneMap(vec3 color) {
    const float knee = 0.8;
    vec3 over = max(color - knee, 0.0);
    return min(color, vec3(knee)) + over / (1.0 + over / (1.0 - knee));
}

// sRGB transfer curve from three square roots (within 0.5% of the exact curve, far cheaper than pow).
vec3 EncodeSrgb(vec3 linear) {
    vec3 c = clamp(linear, 0.0, 1.0);
    vec3 s1 = sqrt(c), s2 = sqrt(s1), s3 = sqrt(s2);
    return max(0.585122381 * s1 + 0.783140355 * s2 - 0.368262736 * s3, 0.0);
}

// Dim light loses its colour and turns blue, as the eye sees at night; lamp-lit places keep theirs.
vec3 NightShift(vec3 color) {
    float luma = dot(color, vec3(0.2126, 0.7152, 0.0722));
    float dim = uNightShift * (1.0 - smoothstep(0.03, 0.3, luma));
    return mix(color, luma * vec3(0.62, 0.80, 1.50), dim);
}

vec3 Finish(vec3 color) { return EncodeSrgb(ToneMap(NightShift(color * uExposure))); }
)";

}  // namespace engine::render::glsl
