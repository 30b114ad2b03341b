#pragma once

namespace TamrokCode {

/// Registers the flower bushes, picking and the loose and laid flowers.
void RegisterFlowerTypes();

}  // namespace TamrokCode
