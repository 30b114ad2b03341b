#pragma once

namespace engine::ui {

/// Registers the interface's components and its theme asset for content.
void RegisterUiTypes();

}  // namespace engine::ui
