#pragma once
// Light, air and sky of a frame. All colours are linear RGB (alpha unused).

#include <vector>

#include "engine/core/Math.h"

namespace engine::render {

/// A small local light, e.g. a lamp's glow on the ground around it. Light falls smoothly to zero at
/// `range` metres.
struct PointLight {
    Vec3 position{0};
    Color color{1, 0.8f, 0.5f, 1};
    float intensity = 1;
    float range = 6;
};

struct Environment {
    /// Direction the sunlight travels (from the sun towards the ground); need not be unit length.
    Vec3 sunDirection{0.45f, -1.0f, -0.35f};
    Color sunColor{1, 0.95f, 0.86f, 1};
    float sunIntensity = 1.15f;
    bool shadows = true;
    /// Hemisphere ambient: light from above and light bounced up from the ground.
    Color ambientSky{0.33f, 0.39f, 0.50f, 1};
    Color ambientGround{0.22f, 0.20f, 0.14f, 1};
    float ambientIntensity = 1;
    /// Fog: none nearer than `fogStart` metres, then 1 - exp(-fogDensity * (distance - fogStart)).
    Color fogColor{0.62f, 0.76f, 0.92f, 1};
    float fogStart = 25;
    float fogDensity = 0.01f;
    /// Sky gradient straight up, at the horizon (blended into the fog colour) and below it.
    Color skyTop{0.12f, 0.34f, 0.80f, 1};
    Color skyHorizon{0.62f, 0.76f, 0.92f, 1};
    Color skyBottom{0.45f, 0.50f, 0.45f, 1};
    /// Multiplies the light before it is mapped to the screen.
    float exposure = 1;
    /// 0..1: how far dim colours shift towards blue and grey (night), leaving lamp-lit ones warm.
    float nightShift = 0;
    /// Nearest ones to the camera are used, up to the quality's limit.
    std::vector<PointLight> lights;

    static Environment Morning();
    static Environment Day();
    static Environment Evening();
    static Environment Night();
};

/// The environment part of the way from `a` (t = 0) to `b` (t = 1): colours, strengths and distances
/// mixed, the sun's direction turned between the two. Shadows and point lights are `a`'s below one
/// half and `b`'s from there on.
Environment Blend(const Environment& a, const Environment& b, float t);

}  // namespace engine::render
