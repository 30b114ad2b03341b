#pragma once

namespace TamrokCode {

/// Registers the foundation's components and content definitions for content and the pilot.
void RegisterFoundationTypes();

}  // namespace TamrokCode
