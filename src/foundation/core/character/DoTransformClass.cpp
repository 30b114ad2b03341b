/*
 * Builds routines that rotate a figure; nothing turns until the caller starts the one returned.
 * The positions, and the start of the local turn, are read when the routine is built, so a target
 * that moves afterwards is not followed. Where there is nothing to turn or to face, the result is
 * an empty routine, so callers can start it without a check.
 */
#include "foundation/core/character/DoTransformClass.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "foundation/core/player/PlayerManager.h"

namespace TamrokCode {

namespace {

engine::Routine Nothing() {
    co_return;
}

}  // namespace

engine::Routine DoTransformClass::RotateTowardPlayer(engine::Ref<engine::SceneObject> source,
                                                     float rotateDuration) {
    Player::PlayerManager* hub = Player::PlayerManager::instance().Get();
    if (!hub) return Nothing();
    return RotateTowardTarget(source, hub->Object().Self(), rotateDuration);
}

engine::Routine DoTransformClass::RotateTowardTarget(engine::Ref<engine::SceneObject> source,
                                                     engine::Ref<engine::SceneObject> target,
                                                     float rotateDuration) {
    engine::SceneObject* from = source.Get();
    engine::SceneObject* to = target.Get();
    if (!from || !to) return Nothing();
    engine::Vec3 direction = to->Position() - from->Position();
    direction.y = 0;
    // This is a squared length, so the limit is a ground distance of 0.00001. Below it normalize
    // would divide by nearly zero; a target straight above or below ends here too, as y was
    // cleared.
    if (glm::dot(direction, direction) < 1e-10f) return Nothing();
    return engine::RotateTo(source, engine::LookRotation(glm::normalize(direction)), rotateDuration);
}

engine::Routine DoTransformClass::RotateLocaleToQuaternion(engine::Ref<engine::SceneObject> source,
                                                           engine::Quat targetRotation,
                                                           float rotateDuration) {
    engine::SceneObject* object = source.Get();
    if (!object) return Nothing();
    engine::Quat start = object->LocalRotation();
    // The object is looked up at each step because it may be destroyed during the tween. The
    // copied start keeps every step blending from the same rotation.
    return engine::TweenValue(0, 1, rotateDuration, [source, start, targetRotation](float t) {
        if (engine::SceneObject* turning = source.Get())
            turning->SetLocalRotation(glm::slerp(start, targetRotation, t));
    });
}

}  // namespace TamrokCode
