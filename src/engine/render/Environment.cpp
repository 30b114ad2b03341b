/*
 * Supplies the light, fog and sky presets and mixes any two of them. Each preset starts from the
 * struct's defaults and overrides what differs, so a changed default also shows in the presets
 * that leave it alone.
 */
#include "engine/render/Environment.h"

namespace engine::render {

// Presets for the four times of day; the game blends between them. Values are linear.

Environment Environment::Morning() {
    Environment e;
    e.sunDirection = {0.8f, -0.5f, -0.25f};
    e.sunColor = {1.0f, 0.74f, 0.55f, 1};
    e.sunIntensity = 1.25f;
    e.ambientSky = {0.36f, 0.36f, 0.50f, 1};
    e.ambientGround = {0.26f, 0.19f, 0.15f, 1};
    // Same as skyHorizon below, so distant things fade into the horizon without a visible edge;
    // change both together.
    e.fogColor = {0.96f, 0.70f, 0.58f, 1};
    e.fogStart = 25;
    e.fogDensity = 0.012f;
    e.skyTop = {0.30f, 0.42f, 0.78f, 1};
    e.skyHorizon = {0.96f, 0.70f, 0.58f, 1};
    e.skyBottom = {0.55f, 0.42f, 0.38f, 1};
    return e;
}

Environment Environment::Day() {
    // The defaults in the header are the day preset.
    return Environment{};
}

Environment Environment::Evening() {
    Environment e;
    e.sunDirection = {-0.8f, -0.4f, -0.3f};
    e.sunColor = {1.0f, 0.60f, 0.30f, 1};
    e.sunIntensity = 1.35f;
    e.ambientSky = {0.34f, 0.28f, 0.42f, 1};
    e.ambientGround = {0.24f, 0.15f, 0.09f, 1};
    e.fogColor = {0.92f, 0.52f, 0.30f, 1};
    e.fogStart = 25;
    e.fogDensity = 0.012f;
    e.skyTop = {0.20f, 0.20f, 0.48f, 1};
    e.skyHorizon = {0.92f, 0.52f, 0.30f, 1};
    e.skyBottom = {0.40f, 0.26f, 0.22f, 1};
    return e;
}

Environment Environment::Night() {
    Environment e;
    // Moonlight: a cool, dim key light so shapes stay readable.
    e.sunDirection = {0.3f, -0.8f, -0.5f};
    e.sunColor = {0.50f, 0.62f, 1.0f, 1};
    e.sunIntensity = 0.42f;
    e.ambientSky = {0.12f, 0.16f, 0.36f, 1};
    e.ambientGround = {0.05f, 0.06f, 0.12f, 1};
    e.fogColor = {0.06f, 0.09f, 0.20f, 1};
    e.fogStart = 12;
    // Fog starts nearer and thickens faster than by day: at 62 m it covers 1 - exp(-0.02 * 50),
    // about 63 %, against about 31 %.
    e.fogDensity = 0.02f;
    e.skyTop = {0.01f, 0.02f, 0.08f, 1};
    e.skyHorizon = {0.07f, 0.10f, 0.24f, 1};
    e.skyBottom = {0.03f, 0.04f, 0.09f, 1};
    e.exposure = 1.5f;
    e.nightShift = 0.7f;
    return e;
}

// Values of `t` outside 0..1 give one end unchanged. A field added to Environment needs its own
// line here, or it jumps at one half instead of blending.
Environment Blend(const Environment& a, const Environment& b, float t) {
    if (t <= 0) return a;
    if (t >= 1) return b;
    auto mix = [t](const auto& x, const auto& y) { return x + (y - x) * t; };
    // The copy brings along shadows and lights, which are not mixed below.
    Environment e = t < 0.5f ? a : b;
    // Unit length first, so that a longer vector does not pull the blend its way; a zero vector
    // counts as light from straight above.
    Vec3 from = glm::length(a.sunDirection) > 1e-6f ? glm::normalize(a.sunDirection) : Vec3{0, -1, 0};
    Vec3 to = glm::length(b.sunDirection) > 1e-6f ? glm::normalize(b.sunDirection) : Vec3{0, -1, 0};
    Vec3 between = mix(from, to);
    // Opposite directions have no way between them; the sun jumps at the middle.
    e.sunDirection = glm::length(between) > 1e-4f ? glm::normalize(between) : (t < 0.5f ? from : to);
    e.sunColor = mix(a.sunColor, b.sunColor);
    e.sunIntensity = mix(a.sunIntensity, b.sunIntensity);
    e.ambientSky = mix(a.ambientSky, b.ambientSky);
    e.ambientGround = mix(a.ambientGround, b.ambientGround);
    e.ambientIntensity = mix(a.ambientIntensity, b.ambientIntensity);
    e.fogColor = mix(a.fogColor, b.fogColor);
    // Halfway from day to night this gives 25 + (12 - 25) * 0.5 = 18.5 m.
    e.fogStart = mix(a.fogStart, b.fogStart);
    e.fogDensity = mix(a.fogDensity, b.fogDensity);
    e.skyTop = mix(a.skyTop, b.skyTop);
    e.skyHorizon = mix(a.skyHorizon, b.skyHorizon);
    e.skyBottom = mix(a.skyBottom, b.skyBottom);
    e.exposure = mix(a.exposure, b.exposure);
    e.nightShift = mix(a.nightShift, b.nightShift);
    return e;
}

}  // namespace engine::render
