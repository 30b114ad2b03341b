/*
 * Works out points of a box from the object's position and `areaSize` alone; the object's rotation
 * and scale play no part.
 */
#include "foundation/core/scene/BoxArea.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace TamrokCode {

void BoxArea::Describe(engine::Schema<BoxArea>& schema) {
    schema.Field("areaSize", &BoxArea::areaSize);
}

engine::Vec3 BoxArea::GetRandomPositionInArea() {
    engine::Random& random = GetRandom();
    const engine::Vec3 half = areaSize * 0.5f;
    // Braces evaluate left to right, so x, y and z are drawn in that order. An edge of 4 gives
    // offsets from −2 to 2.
    const engine::Vec3 offset{random.Range(-half.x, half.x), random.Range(-half.y, half.y),
                              random.Range(-half.z, half.z)};
    return Object().Position() + offset;
}

engine::Vec3 BoxArea::GetBottomCenter() const {
    return Object().Position() - engine::Vec3(0, areaSize.y * 0.5f, 0);
}

engine::Vec3 BoxArea::GetTopCenter() const {
    return Object().Position() + engine::Vec3(0, areaSize.y * 0.5f, 0);
}

}  // namespace TamrokCode
