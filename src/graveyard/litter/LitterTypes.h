#pragma once

namespace TamrokCode {

/// Registers the litter's components for content and the pilot.
void RegisterLitterTypes();

}  // namespace TamrokCode
