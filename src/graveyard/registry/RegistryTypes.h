#pragma once

namespace TamrokCode {

/// Registers the plots, the graveyard registry and the shared walking and idle states.
void RegisterRegistryTypes();

}  // namespace TamrokCode
