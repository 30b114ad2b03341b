#include "engine/render/Bounds.h"

namespace engine::render {

Bounds Bounds::Transformed(const Mat4& transform) const {
    if (Empty()) return {};
    // Centre and half extent: the half extent maps through the absolute linear part.
    Vec3 center = Vec3(transform * Vec4(Center(), 1.0f));
    Vec3 half = (max - min) * 0.5f;
    glm::mat3 linear{transform};
    Vec3 extent = glm::abs(linear[0]) * half.x + glm::abs(linear[1]) * half.y + glm::abs(linear[2]) * half.z;
    return Bounds{center - extent, center + extent};
}

}  // namespace engine::render
