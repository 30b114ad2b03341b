#pragma once

#include <functional>

#include "engine/core/Math.h"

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
};

}  // namespace TamrokCode::Player
