/*
 * Takes the six clip planes out of a view-projection matrix and tests boxes against them.
 */
#include "engine/render/Frustum.h"

namespace engine::render {

Frustum::Frustum(const Mat4& m) {
    Vec4 row[4];
    for (int i = 0; i < 4; ++i) row[i] = Vec4{m[0][i], m[1][i], m[2][i], m[3][i]};
    // Clip space keeps -w <= x <= w, and the same for y and z; each side of these is the fourth
    // row plus or minus another.
    planes_ = {row[3] + row[0], row[3] - row[0], row[3] + row[1],
               row[3] - row[1], row[3] + row[2], row[3] - row[2]};
    for (Vec4& plane : planes_) plane /= glm::length(Vec3(plane));
}

bool Frustum::Intersects(const Bounds& bounds) const {
    if (bounds.Empty()) return false;
    for (const Vec4& plane : planes_) {
        Vec3 normal{plane};
        // The corner furthest along the plane's normal.
        Vec3 far = glm::mix(bounds.min, bounds.max, glm::step(Vec3{0}, normal));
        if (glm::dot(normal, far) + plane.w < 0.0f) return false;
    }
    return true;
}

}  // namespace engine::render
