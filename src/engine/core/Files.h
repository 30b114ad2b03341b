#pragma once
// Files the game keeps in its data folder: written so that a crash never leaves half a file, read whole,
// and set aside when they turn out to be damaged.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

/// Writes `bytes` to a temporary file beside `file`, makes it durable and renames it over `file`, so that
/// `file` holds either what it held before or all of `bytes`, whenever the process stops. Returns "" on
/// success, else the reason; `file` is then untouched.
std::string WriteAtomically(const std::filesystem::path& file, std::string_view bytes);

/// The whole file, or nothing with the reason in `error` (a missing file included).
std::optional<std::string> ReadAll(const std::filesystem::path& file, std::string& error);

/// Renames `file` to the first FILE.damaged-N not in use and returns that name; empty, with the reason in
/// `error`, when it could not be moved.
std::filesystem::path SetAside(const std::filesystem::path& file, std::string& error);

}  // namespace engine::files
