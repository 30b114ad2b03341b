#pragma once
// The icon glyphs the interface knows by name ("coin", "gear", "close", ...).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

/// The icon face's codepoint for `name`, or 0 when there is no such icon.
uint32_t IconCodepoint(std::string_view name);
/// Every icon name, in alphabetical order (for messages).
std::vector<std::string> IconNames();

}  // namespace engine::ui
