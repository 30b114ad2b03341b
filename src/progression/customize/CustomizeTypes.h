#pragma once

namespace TamrokCode {

/// Registers the pickers of owned items and skins.
void RegisterCustomizeTypes();

}  // namespace TamrokCode
