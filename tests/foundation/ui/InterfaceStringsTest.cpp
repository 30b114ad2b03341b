// Every string-table key that code, templates or scenes use exists in both languages.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/Types.h"
#include "engine/core/Paths.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/Localization.h"
#include "engine/text/LocalizedString.h"
#include "foundation/ui/ShippedLook.h"

namespace {

namespace fs = std::filesystem;
using engine::text::LocalizedString;

// Gathers string keys from loaded assets, templates, scene files and source code into one list,
// then looks each up in both languages. Assets and templates are asked through the engine, scenes
// are walked as raw JSON, and code is searched as text. The source folder is expected beside the
// content folder, so the test needs the project tree and not just a build.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The texts a scene names inline: every object with a "key" beside an optional "table".
void CollectInline(const engine::Json& j, std::vector<LocalizedString>& used) {
    if (j.is_object()) {
        // A "key" that is not a string is some other field and is skipped. Without a "table" the
        // text belongs to "UI", so {"key": "line"} becomes UI/line.
        if (j.contains("key") && j["key"].is_string())
            used.push_back({j.value("table", std::string("UI")), j["key"].get<std::string>(), ""});
        // The walk goes on inside an object that matched, since it may hold further texts.
        for (const auto& [name, value] : j.items()) CollectInline(value, used);
    } else if (j.is_array()) {
        for (const auto& value : j) CollectInline(value, used);
    }
}

/// The keys code asks for by literal: UIText("key") and LocalizedString{"Table", "key"}.
void CollectCode(const fs::path& source, std::vector<LocalizedString>& used) {
    // Finds only a literal directly after the bracket; a key put together at run time is not seen.
    static const std::regex uiText(R"re(UIText\("([^"]+)"\))re");
    // Allows a variable name before the brace, so LocalizedString title{"UI", "heart"} gives UI
    // and heart.
    static const std::regex localized(R"re(LocalizedString\s*\w*\s*\{\s*"([^"]+)",\s*"([^"]+)")re");
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        // Must be a named string that outlives the loops, because the regex iterators point into
        // it.
        const std::string text = Read(entry.path());
        for (std::sregex_iterator m(text.begin(), text.end(), uiText), end; m != end; ++m)
            used.push_back({"UI", (*m)[1], ""});
        for (std::sregex_iterator m(text.begin(), text.end(), localized), end; m != end; ++m)
            used.push_back({(*m)[1], (*m)[2], ""});
    }
}

TEST(InterfaceStringsTest, EveryKeyUsedByCodeTemplatesAndScenesExistsInBothLanguages) {
    app::RegisterAllTypes();
    const fs::path root = engine::paths::ContentFolder();
    engine::Assets& assets = engine::Assets::Get();
    // Assets left by an earlier test would add their keys to the list.
    assets.Clear();
    foundationtest::LoadShippedContent({"data", "models", "sounds", "animation", "ui"});
    engine::text::Localization::Get().Load((root / "strings").string());

    std::vector<LocalizedString> used = engine::text::StringsUsedByAssets();
    {
        // The world and its templates end with this block; the list keeps its own copies of the
        // texts.
        engine::World world;
        engine::ContentLoader loader(world, root.string());
        const fs::path templates = root / "templates";
        for (const auto& entry : fs::recursive_directory_iterator(templates)) {
            if (entry.path().extension() != ".json") continue;
            // The template's name is its path without folder root or extension, with forward
            // slashes on each platform: templates/ui/panel.json becomes "ui/panel".
            std::string name = fs::relative(entry.path(), templates).replace_extension().generic_string();
            for (const LocalizedString& s : engine::text::StringsUsedBy(loader.Template(name)))
                used.push_back(s);
        }
    }
    // Scene files may contain comments, which the parser is told to skip; malformed JSON throws
    // and fails the test.
    for (const auto& entry : fs::directory_iterator(root / "scenes"))
        CollectInline(engine::Json::parse(Read(entry.path()), nullptr, true, true), used);
    CollectCode(root.parent_path() / "src", used);
    // An empty list would have nothing missing and pass, so a search that finds almost nothing
    // must fail here.
    EXPECT_GT(used.size(), 20u);

    // Joined into one text so that a failure names all missing entries at once, as
    // locale/table/key.
    std::string missing;
    for (const engine::text::MissingString& m : engine::text::FindMissingStrings(used))
        missing += m.locale + "/" + m.table + "/" + m.key + "\n";
    EXPECT_EQ(missing, "");
    assets.Clear();
    engine::text::Localization::Get().Reset();
}

}  // namespace
