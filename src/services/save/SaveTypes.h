#pragma once

namespace TamrokCode {

/// Registers the save manager.
void RegisterSaveTypes();

}  // namespace TamrokCode
