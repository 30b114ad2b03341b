/*
 * Turns JSON content into typed assets and keeps them in one list sorted by path, which lookups
 * search by halving. An asset's type comes from its JSON or, failing that, from a default given by
 * the caller or by its folder. Loading runs in stages: create and insert, resolve references, then
 * tell the assets that they are loaded. Problems are collected in a context per file and thrown
 * together as one ContentError.
 */
#include "engine/scene/Asset.h"

#include <algorithm>
#include <filesystem>

#include "engine/scene/Content.h"
#include "engine/scene/LoadContext.h"

namespace engine {

namespace fs = std::filesystem;

Assets& Assets::Get() {
    static Assets assets;
    return assets;
}

// Relies on the list being sorted by path, which both places that insert keep up. lower_bound
// gives the first path not less than the one sought, so equality must still be tested; null when
// there is no such asset.
const DataAsset* Assets::Find(const std::string& path) const {
    auto it = std::lower_bound(
        assets_.begin(), assets_.end(), path,
        [](const std::unique_ptr<DataAsset>& a, const std::string& p) { return a->Path() < p; });
    return it != assets_.end() && (*it)->Path() == path ? it->get() : nullptr;
}

// Destroys the assets, so pointers from Find and references from Add dangle afterwards. The folder
// types are kept for the next load.
void Assets::Clear() {
    assets_.clear();
}

// Order counts: where several folders match a file, LoadAll takes the one registered last.
void Assets::SetFolderType(const std::string& folder, const std::string& typeName) {
    folderTypes_.emplace_back(folder, typeName);
}

namespace {
// Null means that no usable type was found, with the mistake noted in the context. Mistakes met
// while reading fields still give an asset, so callers must check the context as well as the
// pointer.
std::unique_ptr<DataAsset> Create(const std::string& path, const nlohmann::ordered_json& json,
                                  const std::string& fallbackType, LoadContext& context) {
    std::string typeName = fallbackType;
    // A type named in the JSON wins over the fallback.
    if (json.is_object() && json.contains("type")) {
        if (!json["type"].is_string()) {
            context.Mistake("/type", "expected the name of an asset type");
            return nullptr;
        }
        typeName = json["type"].get<std::string>();
    }
    if (typeName.empty()) {
        context.Mistake("/type", "missing: name the asset's type in \"type\"");
        return nullptr;
    }
    const TypeInfo* type = TypeRegistry::Get().Find(typeName);
    if (!type || !type->isAsset || !type->createAsset) {
        context.Mistake("/type", "\"" + typeName + "\" is not a registered asset type");
        return nullptr;
    }
    auto asset = type->createAsset();
    ReadFields(*type, type->fromAsset(asset.get()), json, context, "", {"type"});
    (void)path;
    return asset;
}
}  // namespace

const DataAsset& Assets::Add(const std::string& path, const Json& json, const std::string& defaultType) {
    LoadContext context(path);
    context.deferAssets = true;
    auto asset = Create(path, json, defaultType, context);
    if (asset) {
        asset->path_ = path;
        asset->type_ =
            TypeRegistry::Get().Find(json.contains("type") ? json["type"].get<std::string>() : defaultType);
        auto it = std::lower_bound(
            assets_.begin(), assets_.end(), path,
            [](const std::unique_ptr<DataAsset>& a, const std::string& p) { return a->Path() < p; });
        // The list holds pointers, so shifting them leaves the assets where they are and
        // references handed out earlier stay valid. A path added twice puts the newer asset first,
        // where Find meets it.
        it = assets_.insert(it, std::move(asset));
        ResolveAssets(context);
        if (context.mistakes.empty()) (*it)->OnLoaded();
        if (!context.mistakes.empty()) throw ContentError(context.mistakes);
        return **it;
    }
    throw ContentError(context.mistakes);
}

// Carries on past bad files so that one throw reports the mistakes of them all. A folder that does
// not exist is skipped without a mistake.
void Assets::LoadAll(const std::string& contentRoot, const std::vector<std::string>& folders) {
    std::vector<std::string> mistakes;
    std::vector<std::pair<std::string, LoadContext>> contexts;
    std::vector<fs::path> files;
    for (const std::string& folder : folders) {
        fs::path dir = fs::path(contentRoot) / folder;
        if (!fs::exists(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory iteration has no defined order; sorting makes loading and the list of mistakes
    // come out the same each time.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // For plants/rose.json under the root, the asset's path is "plants/rose", while mistakes
        // name "content/plants/rose.json".
        std::string relative = fs::relative(file, contentRoot).replace_extension("").generic_string();
        std::string display = "content/" + fs::relative(file, contentRoot).generic_string();
        LoadContext context(display);
        context.deferAssets = true;
        nlohmann::ordered_json json;
        try {
            json = ReadContentJson(file.string(), display);
        } catch (const ContentError& e) {
            mistakes.insert(mistakes.end(), e.Mistakes().begin(), e.Mistakes().end());
            continue;
        }
        std::string fallback;
        // The added slash keeps "plants" from matching "plantsOld/rose". There is no break, so a
        // later "plants/trees" overrides "plants" for the files below it.
        for (const auto& [folder, type] : folderTypes_)
            if (relative.rfind(folder + "/", 0) == 0) fallback = type;
        auto asset = Create(relative, json, fallback, context);
        if (asset) {
            asset->path_ = relative;
            std::string typeName = json.contains("type") && json["type"].is_string()
                                       ? json["type"].get<std::string>()
                                       : fallback;
            asset->type_ = TypeRegistry::Get().Find(typeName);
            auto it = std::lower_bound(
                assets_.begin(), assets_.end(), relative,
                [](const std::unique_ptr<DataAsset>& a, const std::string& p) { return a->Path() < p; });
            assets_.insert(it, std::move(asset));
        }
        // Kept even when no asset was made, since the context holds the mistakes that explain why.
        contexts.emplace_back(relative, std::move(context));
    }
    // A second pass, begun once the assets of all files are inserted, so that resolving does not
    // depend on file order.
    for (auto& [path, context] : contexts) {
        ResolveAssets(context);
        mistakes.insert(mistakes.end(), context.mistakes.begin(), context.mistakes.end());
    }
    // Thrown before the loop below, so OnLoaded runs only when no file had a mistake. It then runs
    // in path order, also for assets that were in the list before this call.
    if (!mistakes.empty()) throw ContentError(mistakes);
    for (const auto& asset : assets_) asset->OnLoaded();
}

}  // namespace engine
