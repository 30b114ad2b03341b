/*
 * Moves the configured object to the position and rotation of the one passed in, as a single
 * placement that leaves scale alone. If either object is missing, nothing moves.
 */
#include "foundation/core/scene/TransformSetter.h"

#include "engine/scene/SceneObject.h"

namespace TamrokCode {

void TransformSetter::Describe(engine::Schema<TransformSetter>& schema) {
    schema.Field("transformToSet", &TransformSetter::transformToSet)
        .Operation("SetPositionRotation", &TransformSetter::SetPositionRotation);
}

void TransformSetter::SetPositionRotation(engine::Ref<engine::SceneObject> target) {
    engine::SceneObject* moved = transformToSet.Get();
    const engine::SceneObject* to = target.Get();
    if (moved && to) moved->SetPositionAndRotation(to->Position(), to->Rotation());
}

}  // namespace TamrokCode
