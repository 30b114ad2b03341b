/*
 * Forwards scripted walks, turns and placements to the player hub, which is looked up anew on each
 * call. Timed walks chain their next step through a completion callback, while immediate placement
 * writes the hub object's transform directly. The two counter helpers are built from these pieces:
 * walking out reuses walking in, with the exit as its goal.
 */
#include "player/PlayerTransformClass.h"

#include <glm/geometric.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/WaitForSecondsHelper.h"
#include "foundation/core/player/PlayerManager.h"

namespace TamrokCode::Player {

void PlayerTransformClass::MovePlayerTo(engine::Vec3 position, float duration, float minRadius,
                                        std::function<void()> onCompleted) {
    // Without a hub, onCompleted is dropped uncalled, so steps chained to it do not run either.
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

void PlayerTransformClass::WalkBehindCounter(const engine::SceneObject& stand, engine::Vec3 facing,
                                             float seconds) {
    // A minRadius of 0 makes the stand itself the goal. The lambda copies its values because it
    // may run after this call has returned.
    MovePlayerTo(stand.Position(), seconds, 0, [facing, seconds] { RotatePlayerLookAt(facing, seconds); });
}

void PlayerTransformClass::WalkOutFromCounter(engine::Component& owner,
                                              engine::Ref<engine::SceneObject> inside,
                                              engine::Ref<engine::SceneObject> exit, engine::Vec3 facing,
                                              float radius, float seconds) {
    owner.Run(WaitForSecondsHelper::WaitForOneFrameWithCallback([inside, exit, facing, radius, seconds] {
        PlayerManager* hub = PlayerManager::instance().Get();
        if (!hub || !inside || !exit) return;
        // Measured after the wait, so a teleport in between counts. With a radius of 2, a player
        // 1.5 m from inside walks out, and one moved 30 m away stays. Height is part of the
        // distance.
        if (glm::distance(hub->Object().Position(), inside->Position()) > radius) return;
        WalkBehindCounter(*exit, facing, seconds);
    }));
}

}  // namespace TamrokCode::Player
