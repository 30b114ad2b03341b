/*
 * Builds left-handed view and projection matrices for a viewpoint and reads the viewing direction
 * back from the view matrix.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {

// `target` must differ from `eye`, or there is no direction to normalise.
Camera Camera::LookAt(Vec3 eye, Vec3 target, float fov) {
    Camera camera;
    Vec3 direction = target - eye;
    // Within about 2.6 degrees of vertical, kUp is nearly parallel to the view and gives no stable
    // sideways axis.
    Vec3 up = std::abs(glm::normalize(direction).y) > 0.999f ? kForward : kUp;
    camera.view = glm::lookAtLH(eye, target, up);
    camera.position = eye;
    camera.fovDegrees = fov;
    return camera;
}

Mat4 Camera::Projection(float aspect) const {
    return glm::perspectiveLH_NO(glm::radians(fovDegrees), aspect, nearClip, farClip);
}

Vec3 Camera::Forward() const {
    // The view matrix's third row is the world-space forward axis.
    return glm::normalize(Vec3{view[0][2], view[1][2], view[2][2]});
}

}  // namespace engine::render
