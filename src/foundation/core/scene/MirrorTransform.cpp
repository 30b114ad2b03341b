/*
 * Copies one object's local placement to another with the x position and parts of the rotation
 * reversed. Both placements are relative to each object's own parent, and scale is left alone.
 */
#include "foundation/core/scene/MirrorTransform.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/SceneObject.h"

namespace TamrokCode {

void MirrorTransform::Describe(engine::Schema<MirrorTransform>& schema) {
    schema.Field("plus90", &MirrorTransform::plus90)
        .Field("plus180", &MirrorTransform::plus180)
        .Field("targetToFlip", &MirrorTransform::targetToFlip)
        .Operation("MirrorAcrossYAxisLocal", &MirrorTransform::MirrorAcrossYAxisLocal)
        .Operation("SelfMirrorAcrossYAxisToTarget", &MirrorTransform::SelfMirrorAcrossYAxisToTarget);
}

void MirrorTransform::MirrorAcrossYAxisLocal(engine::Ref<engine::SceneObject> source,
                                             engine::Ref<engine::SceneObject> target) {
    engine::SceneObject* from = source.Get();
    engine::SceneObject* to = target.Get();
    if (!from || !to) return;
    const engine::Vec3 p = from->LocalPosition();
    // For example (2, 1, 3) becomes (-2, 1, 3).
    to->SetLocalPosition({-p.x, p.y, p.z});
    const engine::Quat q = from->LocalRotation();
    // The constructor takes w first. Turns about x or z reverse, while a turn about y is kept.
    engine::Quat mirrored(q.w, -q.x, q.y, -q.z);
    // The half turn wins when both flags are set. Multiplying on the right applies it about the
    // object's own x axis.
    if (plus180)
        mirrored = mirrored * glm::angleAxis(glm::radians(180.0f), engine::kRight);
    else if (plus90)
        mirrored = mirrored * glm::angleAxis(glm::radians(90.0f), engine::kRight);
    to->SetLocalRotation(mirrored);
}

void MirrorTransform::SelfMirrorAcrossYAxisToTarget() {
    MirrorAcrossYAxisLocal(Object().Self(), targetToFlip);
}

}  // namespace TamrokCode
