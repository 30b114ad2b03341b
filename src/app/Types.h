#pragma once

namespace app {

/// Registers every type that content may name: the engine's, then each game folder's.
void RegisterAllTypes();

}  // namespace app
