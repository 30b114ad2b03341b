#pragma once

namespace TamrokCode {

/// Registers the sign-in component, its scene helpers and the guest notice.
void RegisterAccountTypes();

}  // namespace TamrokCode
