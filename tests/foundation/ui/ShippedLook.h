#pragma once
// The shipped palette and theme, for tests that build interface widgets or content templates.

#include <string>

#include "engine/core/Paths.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Content.h"
#include "engine/scene/LoadContext.h"

namespace foundationtest {

/// Reads the palette and loads the content folders `folders` ("ui" for the theme).
inline void LoadShippedContent(std::initializer_list<std::string> folders) {
    const std::string root = engine::paths::ContentFolder().string();
    engine::LoadContext palette("content/palette.json");
    engine::SetPalette(engine::ReadContentJson(root + "/palette.json", palette.file), palette);
    engine::Assets& assets = engine::Assets::Get();
    assets.SetFolderType("models", "Model");
    assets.SetFolderType("sounds", "SoundRecipe");
    assets.SetFolderType("animation/clips", "AnimationClip");
    assets.SetFolderType("animation/controllers", "AnimatorController");
    assets.SetFolderType("ui", "Theme");
    assets.LoadAll(root, folders);
}

}  // namespace foundationtest
