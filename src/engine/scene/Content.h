#pragma once
// Loading scenes and templates from content. A scene file lists objects; an object may be a copy of a
// template (content/templates/NAME.json) with overrides, may repeat in a row, and has components
// whose fields are set by name. Mistakes are collected and reported together, each with its file,
// its place in the file and the cause.

#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Schema.h"

namespace engine {

class World;
class SceneObject;

/// One or more content mistakes, each "file: place: cause"; the same mistake is listed once.
class ContentError : public EngineError {
public:
    explicit ContentError(std::vector<std::string> mistakes);
    const std::vector<std::string>& Mistakes() const { return mistakes_; }

private:
    std::vector<std::string> mistakes_;
};

/// Reads a content JSON file (comments allowed); throws ContentError naming the file as `shownAs`
/// ("content/scenes/yard.json"), or as its path when that is empty.
Json ReadContentJson(const std::string& file, const std::string& shownAs = {});

class ContentLoader {
public:
    explicit ContentLoader(World& world, std::string contentRoot);
    ~ContentLoader();
    ContentLoader(const ContentLoader&) = delete;
    ContentLoader& operator=(const ContentLoader&) = delete;

    /// Builds content/scenes/NAME.json into the world and activates it.
    void LoadScene(const std::string& name);
    /// Builds a scene from parsed JSON; `file` names it in messages.
    void LoadSceneJson(const Json& scene, const std::string& file);
    /// The inactive prototype of content/templates/NAME.json, built on first use.
    SceneObject& Template(const std::string& name);
    /// A new active copy of a template (creation and enable hooks have run).
    SceneObject& Instantiate(const std::string& templateName, SceneObject* parent = nullptr);

    /// The loader installed in the current world, for the generic create-from-template operation.
    static ContentLoader* Current();

private:
    World& world_;
    std::string root_;
    std::vector<std::string> building_;  ///< Templates under construction, to refuse cycles.
    std::vector<std::pair<std::string, RefId>> prototypeNames_;
};

}  // namespace engine
