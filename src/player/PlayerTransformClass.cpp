#include "player/PlayerTransformClass.h"

#include "engine/scene/SceneObject.h"
#include "foundation/core/player/PlayerManager.h"

namespace TamrokCode::Player {

void PlayerTransformClass::MovePlayerTo(engine::Vec3 position, float duration, float minRadius,
                                        std::function<void()> onCompleted) {
    if (PlayerManager* hub = PlayerManager::instance().Get())
        hub->ForceMovePlayer(position, duration, minRadius, std::move(onCompleted));
}

void PlayerTransformClass::MovePlayerTo(engine::Vec3 position, engine::Vec3 euler) {
    MovePlayerTo(position, engine::EulerDegrees(euler));
}

void PlayerTransformClass::MovePlayerTo(engine::Vec3 position, engine::Quat rotation) {
    if (PlayerManager* hub = PlayerManager::instance().Get())
        hub->Object().SetPositionAndRotation(position, rotation);
}

void PlayerTransformClass::RotatePlayerLookAt(engine::Vec3 target, float duration) {
    if (PlayerManager* hub = PlayerManager::instance().Get()) hub->ForceRotatePlayer(target, duration);
}

}  // namespace TamrokCode::Player
