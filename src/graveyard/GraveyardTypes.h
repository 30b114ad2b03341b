#pragma once

namespace TamrokCode {

/// Registers the graveyard's components for content and the pilot.
void RegisterGraveyardTypes();

}  // namespace TamrokCode
