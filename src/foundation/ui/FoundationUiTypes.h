#pragma once

namespace TamrokCode {

/// Registers the panels, pop-ups, widgets and money effects for content.
void RegisterFoundationUiTypes();

}  // namespace TamrokCode
