#pragma once

namespace TamrokCode {

/// Registers the save manager, the storage and the saving indicator.
void RegisterSaveTypes();

}  // namespace TamrokCode
