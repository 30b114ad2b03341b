#pragma once

namespace TamrokCode::Player {

/// Registers the swimming components for content.
void RegisterSwimmingTypes();

}  // namespace TamrokCode::Player
