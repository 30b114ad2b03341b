#pragma once

namespace TamrokCode {

/// Registers the thief, his loot, the thrown stone and the thieves' spawner.
void RegisterThiefTypes();

}  // namespace TamrokCode
