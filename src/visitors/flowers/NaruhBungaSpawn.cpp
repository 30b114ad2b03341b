/*
 * Destroys the component's own object after a delay, which starts only when DestroyTime is called,
 * directly or as an operation.
 */
#include "visitors/flowers/NaruhBungaSpawn.h"

#include "engine/scene/SceneObject.h"

namespace TamrokCode {

void NaruhBungaSpawn::Describe(engine::Schema<NaruhBungaSpawn>& schema) {
    schema.Operation("DestroyTime", &NaruhBungaSpawn::DestroyTime);
}

void NaruhBungaSpawn::DestroyTime(float time) {
    dying_ = After(time, [this] { Object().Destroy(); });
}

}  // namespace TamrokCode
