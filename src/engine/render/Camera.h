#pragma once

#include "engine/core/Math.h"

namespace engine::render {

/// The viewpoint of a frame. The aspect ratio comes from the target drawn into.
struct Camera {
    /// World to view (left-handed, looking along +Z), e.g. from glm::lookAtLH.
    Mat4 view{1.0f};
    Vec3 position{0};
    /// Vertical field of view in degrees.
    float fovDegrees = 50;
    /// Clip distances in metres.
    float nearClip = 0.1f;
    float farClip = 250;

    /// A camera at `eye` looking at `target` with +Y up.
    static Camera LookAt(Vec3 eye, Vec3 target, float fovDegrees = 50);
    /// View to clip space for `aspect` (width / height), depth mapped to -1..1.
    Mat4 Projection(float aspect) const;
    /// Unit vector along the view direction in world space.
    Vec3 Forward() const;
};

}  // namespace engine::render
