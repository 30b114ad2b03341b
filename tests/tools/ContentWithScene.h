#pragma once
// The shipped content copied to a temporary folder with one scene of the test's own beside the game's;
// the game reads its content from there while this lives.

#include <filesystem>
#include <string>

#include "engine/core/Paths.h"
#include "engine/scene/ContentFolder.h"

namespace pilottest {

class ContentWithScene {
public:
    /// `scene` is the scene's JSON, loaded as `name`.
    ContentWithScene(const std::string& name, const std::string& scene) {
        std::filesystem::copy(engine::paths::ContentFolder(), content_.Root(),
                              std::filesystem::copy_options::recursive);
        content_.Write("scenes/" + name + ".json", scene);
        engine::paths::SetContentFolder(content_.Root());
    }
    ~ContentWithScene() { engine::paths::SetContentFolder({}); }
    ContentWithScene(const ContentWithScene&) = delete;
    ContentWithScene& operator=(const ContentWithScene&) = delete;

private:
    scenetest::ContentFolder content_;
};

}  // namespace pilottest
