#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace TamrokCode::Player {

/// Moves, turns and places the player by script, through the player hub.
class PlayerTransformClass {
public:
    /// A timed walk over `duration` seconds that stops `minRadius` short of `position`, then
    /// `onCompleted`. Nothing without a player hub.
    static void MovePlayerTo(engine::Vec3 position, float duration, float minRadius,
                             std::function<void()> onCompleted);
    /// Places the player at once, turned by `euler` (degrees).
    static void MovePlayerTo(engine::Vec3 position, engine::Vec3 euler);
    /// Places the player at once.
    static void MovePlayerTo(engine::Vec3 position, engine::Quat rotation);
    /// A timed turn about the vertical axis over `duration` seconds to face `target`.
    static void RotatePlayerLookAt(engine::Vec3 target, float duration);

    /// A counter's cashier mode, entered: the player walks to `stand` over `seconds`, then turns to
    /// face `facing` over as long.
    static void WalkBehindCounter(const engine::SceneObject& stand, engine::Vec3 facing, float seconds);
    /// A counter's cashier mode, left: at the end of this frame, after whatever closed the counter's
    /// panel (a quest's completion and the teleport it may bring) has run, the player walks out to
    /// `exit` and turns to `facing`, unless he is no longer within `radius` metres of `inside`, where
    /// he stays where he was put. The walk waits on `owner`.
    static void WalkOutFromCounter(engine::Component& owner, engine::Ref<engine::SceneObject> inside,
                                   engine::Ref<engine::SceneObject> exit, engine::Vec3 facing, float radius,
                                   float seconds);
};

}  // namespace TamrokCode::Player
