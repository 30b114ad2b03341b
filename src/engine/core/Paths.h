#pragma once
// Where the game keeps the player's data and finds its content.

#include <filesystem>
#include <string_view>

namespace engine::paths {

/// Uses `folder` for the player's data; an empty path goes back to the default.
void SetDataFolder(std::filesystem::path folder);
/// The player's data: the folder set, else $XDG_DATA_HOME/frangipani, else ~/.local/share/frangipani.
/// Created when missing; throws EngineError when it cannot be.
std::filesystem::path DataFolder();

/// Uses `folder` for content; an empty path goes back to searching.
void SetContentFolder(std::filesystem::path folder);
/// The content folder: the folder set, else $FRANGIPANI_CONTENT, else a `content` folder beside the
/// executable or in a folder above it, else the source tree's content. Throws EngineError naming
/// the places looked at when there is none.
std::filesystem::path ContentFolder();
/// A file or folder inside the content folder, e.g. ContentPath("input.json").
std::filesystem::path ContentPath(std::string_view relative);

}  // namespace engine::paths
