/*
 * Destroys either the component's own object or the listed targets, never both, because the
 * own-object branch returns before the list is read. Targets that no longer resolve are skipped.
 */
#include "foundation/core/scene/DestroyObject.h"

#include "engine/scene/SceneObject.h"

namespace TamrokCode {

void DestroyObject::Describe(engine::Schema<DestroyObject>& schema) {
    schema.Field("selfDestroy", &DestroyObject::selfDestroy)
        .Field("objToDestroy", &DestroyObject::objToDestroy)
        .Operation("SetDestroy", &DestroyObject::SetDestroy);
}

void DestroyObject::SetDestroy() {
    if (selfDestroy) {
        Object().Destroy();
        return;
    }
    for (const auto& target : objToDestroy)
        if (engine::SceneObject* object = target.Get()) object->Destroy();
}

}  // namespace TamrokCode
