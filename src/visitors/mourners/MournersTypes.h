#pragma once

namespace TamrokCode {

/// Registers the mourners' components.
void RegisterMournersTypes();

}  // namespace TamrokCode
