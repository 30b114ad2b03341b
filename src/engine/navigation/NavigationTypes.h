#pragma once

namespace engine::nav {

/// Registers the navigation components for content.
void RegisterNavigationTypes();

}  // namespace engine::nav
