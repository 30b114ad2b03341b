#pragma once

namespace TamrokCode {

/// Registers the types of the menus, the intro and the heads-up display.
void RegisterProgressionTypes();

}  // namespace TamrokCode
