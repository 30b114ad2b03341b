#pragma once

namespace TamrokCode::Player {

/// Registers the player character's component types.
void RegisterPlayerTypes();

}  // namespace TamrokCode::Player
