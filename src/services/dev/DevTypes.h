#pragma once

namespace TamrokCode {

/// Registers the developer tools' components.
void RegisterDevTypes();

}  // namespace TamrokCode
