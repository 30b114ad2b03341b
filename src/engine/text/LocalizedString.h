#pragma once
// A reference into the string tables, for content fields: {"table": "UI", "key": "close"}, with an
// optional plain `fallback` shown when neither locale has the key.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Schema.h"
#include "engine/text/SmartFormat.h"

namespace engine {
class SceneObject;
}

namespace engine::text {

struct LocalizedString {
    std::string table = "UI";
    std::string key;
    std::string fallback;

    static void Describe(Schema<LocalizedString>& schema);

    /// No key: the reference names nothing, and reads as its fallback.
    bool IsEmpty() const { return key.empty(); }
    /// The text in the selected locale (with the fallbacks of Localization::Lookup).
    std::string Text() const;
    /// The text with its smart-string placeholders filled from `args` and the registered sources.
    std::string Format(const FormatArgs& args) const;
    /// "UI/close", or "None" when empty: for messages and inspection.
    std::string ToString() const;

    friend bool operator==(const LocalizedString&, const LocalizedString&) = default;
};

/// Calls `show` with the text now and again whenever shown texts may change (the locale switches, the
/// tables reload, a source changes), until the subscription ends: what a label needs.
[[nodiscard]] Subscription BindText(LocalizedString text, std::function<void(const std::string&)> show,
                                    FormatArgs args = {});
/// The same with a text the caller composes each time (several strings, live arguments).
[[nodiscard]] Subscription BindText(std::function<std::string()> compose,
                                    std::function<void(const std::string&)> show);

/// A key that content uses and a locale lacks.
struct MissingString {
    std::string locale;
    std::string table;
    std::string key;
    friend bool operator==(const MissingString&, const MissingString&) = default;
    /// "locale/table/key", as the lookups log it (and test failures show it).
    friend std::ostream& operator<<(std::ostream& out, const MissingString& missing) {
        return out << missing.locale << '/' << missing.table << '/' << missing.key;
    }
};

/// Appends every non-empty LocalizedString held by `value` of described type `type`: its fields, and
/// those of its lists and records, however deep.
void CollectStrings(const TypeInfo& type, const void* value, std::vector<LocalizedString>& out);
/// The strings used by every loaded data asset.
std::vector<LocalizedString> StringsUsedByAssets();
/// The strings used by the components of `root` and its descendants, active or not.
std::vector<LocalizedString> StringsUsedBy(const SceneObject& root);
/// Every (locale, table, key) of `used` that an offered locale lacks, sorted, each once.
std::vector<MissingString> FindMissingStrings(const std::vector<LocalizedString>& used);

}  // namespace engine::text
