/*
 * Keeps the game's string tables and selected language, and turns a table and key into shown text.
 * Load gathers a whole content folder into local values and replaces the members only when no
 * mistake was found. Lookup reads those members, and the formatting calls hand its result to
 * FormatSmart, which comes back through AskSources for selectors that registered sources answer.
 * Loading, SetTable, a new selection and source changes finish by raising TextChanged, so
 * listeners compose their text again from the finished state.
 */
#include "engine/text/Localization.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Content.h"

namespace engine::text {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLocaleList = "locales.json";

/// One character of a locale's entry `key`, or `fallback` when the entry has none.
char SeparatorOf(const Json& entry, const char* key, char fallback, const std::string& place,
                 std::vector<std::string>& mistakes) {
    // A missing separator is no mistake, since the field is optional; only a present but malformed
    // one is reported.
    if (!entry.contains(key)) return fallback;
    const Json& value = entry[key];
    // size() counts bytes, so a UTF-8 character of several bytes, such as a no-break space, is
    // refused; Locale stores one char.
    if (value.is_string() && value.get<std::string>().size() == 1) return value.get<std::string>()[0];
    mistakes.push_back(place + "/" + key + ": expected one character");
    return fallback;
}

/// The list of offered locales in `file`, or nothing with its mistakes added to `mistakes`.
std::optional<std::vector<Locale>> ReadLocales(const fs::path& file, std::vector<std::string>& mistakes) {
    const std::string display = std::string("content/strings/") + kLocaleList;
    Json json;
    try {
        json = ReadContentJson(file.string(), display);
    } catch (const ContentError& e) {
        mistakes.insert(mistakes.end(), e.Mistakes().begin(), e.Mistakes().end());
        return std::nullopt;
    }
    if (!json.is_array() || json.empty()) {
        mistakes.push_back(display + ": /: a list of the offered locales, the default first");
        return std::nullopt;
    }
    // Success is judged by growth of the list, so mistakes the caller already holds don't fail a
    // correct file.
    const size_t before = mistakes.size();
    std::vector<Locale> locales;
    for (size_t i = 0; i < json.size(); ++i) {
        const Json& entry = json[i];
        const std::string place = display + ": /" + std::to_string(i);
        // Mistakes skip an entry or a field but don't end the loop, so one run reports everything
        // wrong in the list.
        if (!entry.is_object()) {
            mistakes.push_back(place + ": a locale is an object of \"code\" and \"name\"");
            continue;
        }
        for (auto it = entry.begin(); it != entry.end(); ++it)
            if (it.key() != "code" && it.key() != "name" && it.key() != "thousands" && it.key() != "decimal")
                mistakes.push_back(place + "/" + it.key() +
                                   ": unknown field (a locale has code, name, thousands, decimal)");
        Locale locale;
        if (entry.contains("code") && entry["code"].is_string())
            locale.code = entry["code"].get<std::string>();
        if (entry.contains("name") && entry["name"].is_string())
            locale.name = entry["name"].get<std::string>();
        // Load compares the code with the first part of a table's path, so it has to be a plain
        // folder name: "pt-BR" passes, "pt.BR" or "a/b" does not.
        if (locale.code.empty() || locale.code.find_first_of("/\\. ") != std::string::npos)
            mistakes.push_back(place + "/code: expected the name of a folder in strings/");
        if (locale.name.empty()) mistakes.push_back(place + "/name: expected the language's name in itself");
        // Entries with mistakes are pushed as well, so a later duplicate of a faulty entry is
        // still found.
        for (const Locale& earlier : locales)
            if (earlier.code == locale.code)
                mistakes.push_back(place + "/code: \"" + locale.code + "\" is listed twice");
        // The fallbacks are the defaults of Locale itself, so an entry without separators writes
        // numbers with '.' between groups and ',' before decimals.
        locale.thousands = SeparatorOf(entry, "thousands", locale.thousands, place, mistakes);
        locale.decimal = SeparatorOf(entry, "decimal", locale.decimal, place, mistakes);
        locales.push_back(std::move(locale));
    }
    if (mistakes.size() != before) return std::nullopt;
    return locales;
}

// Lists the codes for messages: two locales give "id, en", with no separator before the first.
std::string Codes(const std::vector<Locale>& locales) {
    std::string codes;
    for (const Locale& locale : locales) codes += (codes.empty() ? "" : ", ") + locale.code;
    return codes;
}

}  // namespace

// The registered sources, shaped as an event core so that AddSource can hand out a Subscription on
// an entry. Ending one and calling RemoveSource both go through Remove.
struct Localization::Sources : detail::EventCore {
    struct Entry : detail::SubscriberBase {
        std::string name;
        Source source;
    };

    explicit Sources(Localization& owner) : owner_(owner) {}

    // Finds the entry by address rather than name, so an old subscription can't take away a newer
    // source registered under the same name.
    void Remove(const detail::SubscriberBase* subscriber) override {
        auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const std::shared_ptr<Entry>& e) { return e.get() == subscriber; });
        // An entry that RemoveSource or Reset already dropped ends here, without a second
        // TextChanged.
        if (it == entries.end()) return;
        (*it)->alive = false;
        // Erased before the event is raised, so listeners that compose their text again no longer
        // reach this source.
        entries.erase(it);
        owner_.TextChanged.Raise();
    }

    std::vector<std::shared_ptr<Entry>> entries;

private:
    Localization& owner_;
};

Localization& Localization::Get() {
    static Localization localization;
    return localization;
}

Localization::Localization()
    : locales_(BuiltInLocales()), selected_(kIndonesian), sources_(std::make_shared<Sources>(*this)) {}

// The first locale is the default that the constructor, Load and Reset select, so the order
// matters. With these separators 1234567.5 is "1.234.567,5" in Indonesian and "1,234,567.5" in
// English.
std::vector<Locale> Localization::BuiltInLocales() {
    return {{std::string(kIndonesian), "Bahasa Indonesia", '.', ','},
            {std::string(kEnglish), "English", ',', '.'}};
}

// The pointer leads into locales_, so it must not be kept across Load or Reset, which replace that
// list.
const Locale* Localization::FindLocale(std::string_view code) const {
    for (const Locale& locale : locales_)
        if (locale.code == code) return &locale;
    return nullptr;
}

void Localization::Load(const fs::path& folder) {
    std::vector<std::string> mistakes;
    std::map<std::string, LocaleTables, std::less<>> loaded;
    std::vector<Locale> offered = BuiltInLocales();
    std::error_code error;
    // The error_code overload doesn't throw for a missing folder; the load then goes on with the
    // built-in locales and no tables, and still counts as ready.
    if (fs::is_directory(folder, error)) {
        const fs::path list = folder / kLocaleList;
        if (fs::is_regular_file(list, error))
            if (auto read = ReadLocales(list, mistakes)) offered = std::move(*read);
        auto isOffered = [&](const std::string& code) {
            return std::any_of(offered.begin(), offered.end(),
                               [&](const Locale& l) { return l.code == code; });
        };
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == ".json" && entry.path() != list)
                files.push_back(entry.path());
        // Directory iteration has no specified order; sorting makes the mistakes come out in the
        // same order on each run.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            fs::path relative = fs::relative(file, folder);
            std::string display = "content/strings/" + relative.generic_string();
            std::string locale = relative.begin()->string();
            // Counts path parts: "id/UI.json" has two, while "UI.json" has one and
            // "id/menus/UI.json" three, and both are refused.
            if (std::distance(relative.begin(), relative.end()) != 2) {
                mistakes.push_back(display + ": a table belongs in strings/<locale>/<Table>.json");
                continue;
            }
            if (!isOffered(locale)) {
                mistakes.push_back(display + ": \"" + locale + "\" is not an offered locale (" +
                                   Codes(offered) + "); list it in content/strings/" + kLocaleList);
                continue;
            }
            Json json;
            try {
                json = ReadContentJson(file.string(), display);
            } catch (const ContentError& e) {
                mistakes.insert(mistakes.end(), e.Mistakes().begin(), e.Mistakes().end());
                continue;
            }
            if (!json.is_object()) {
                mistakes.push_back(display + ": /: a table is an object of key → text");
                continue;
            }
            // The folder names the locale and the file stem the table: "id/Item Description.json"
            // fills loaded["id"]["Item Description"]. An empty object still creates its table.
            Table& table = loaded[locale][file.stem().string()];
            for (auto it = json.begin(); it != json.end(); ++it) {
                if (it->is_string())
                    table[it.key()] = it->get<std::string>();
                else
                    mistakes.push_back(display + ": /" + it.key() + ": expected text, found " +
                                       it->type_name());
            }
        }
    }
    // Nothing above touches a member, so throwing here leaves the previous locales, tables and
    // selection in force.
    if (!mistakes.empty()) throw ContentError(mistakes);
    locales_ = std::move(offered);
    tables_ = std::move(loaded);
    // Warnings given for the old tables are forgotten, so a key still missing is logged again.
    warned_.clear();
    ready_ = true;
    // front() is valid because ReadLocales refuses an empty list and the built-in one has two
    // entries.
    selected_ = locales_.front().code;
    TextChanged.Raise();
}

// The locale isn't checked against the offered ones: a table of another locale is stored and Find
// reaches it, but Lookup doesn't. An existing table is replaced whole, not merged, and readiness
// doesn't change.
void Localization::SetTable(std::string_view locale, std::string_view table,
                            std::map<std::string, std::string> entries) {
    Table& target = tables_[std::string(locale)][std::string(table)];
    target = Table(entries.begin(), entries.end());
    TextChanged.Raise();
}

void Localization::Reset() {
    tables_.clear();
    warned_.clear();
    // Subscriptions handed out earlier may end after this; Remove then finds no entry and does
    // nothing.
    for (const auto& entry : sources_->entries) entry->alive = false;
    sources_->entries.clear();
    locales_ = BuiltInLocales();
    selected_ = locales_.front().code;
    ready_ = false;
}

bool Localization::Select(std::string_view code) {
    const Locale* locale = FindLocale(code);
    if (!locale) return false;
    // Selecting the current locale succeeds without raising events.
    if (selected_ == code) return true;
    selected_ = locale->code;
    // Both events come after the assignment, so listeners already read the new selection;
    // LocaleChanged listeners run before texts are refreshed.
    LocaleChanged.Raise(selected_);
    TextChanged.Raise();
    return true;
}

// The maps compare with std::less<>, so a string_view is searched without building a string, and a
// miss doesn't create a table as operator[] would.
const Localization::Table* Localization::FindTable(std::string_view locale, std::string_view table) const {
    auto byLocale = tables_.find(locale);
    if (byLocale == tables_.end()) return nullptr;
    auto byTable = byLocale->second.find(table);
    return byTable == byLocale->second.end() ? nullptr : &byTable->second;
}

const std::string* Localization::Find(std::string_view locale, std::string_view table,
                                      std::string_view key) const {
    const Table* found = FindTable(locale, table);
    if (!found) return nullptr;
    auto it = found->find(key);
    return it == found->end() ? nullptr : &it->second;
}

std::string Localization::Lookup(std::string_view table, std::string_view key,
                                 std::string_view fallback) const {
    // An entry with empty text counts as found, so it is shown empty and no fallback is tried.
    if (const std::string* text = Find(selected_, table, key)) return *text;
    std::string id = selected_ + "/" + std::string(table) + "/" + std::string(key);
    // insert reports false for an id seen before, so "en/UI/start" is logged once however often it
    // is drawn.
    if (warned_.insert(id).second) log::Warn("no text for {} in the string tables", id);
    for (const Locale& locale : locales_)
        if (const std::string* text = Find(locale.code, table, key)) return *text;
    return std::string(fallback.empty() ? key : fallback);
}

std::string Localization::Format(std::string_view table, std::string_view key, const FormatArgs& args,
                                 std::string_view fallback) const {
    return FormatText(Lookup(table, key, fallback), args);
}

std::string Localization::FormatText(std::string_view pattern, const FormatArgs& args) const {
    return FormatSmart(pattern, args, [this](std::string_view selector) { return AskSources(selector); });
}

std::optional<std::string> Localization::AskSources(std::string_view selector) const {
    // Splits at the first dot only: "player.name.first" asks the source "player" for "name.first".
    // Without a dot no source is asked.
    size_t dot = selector.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    std::string_view name = selector.substr(0, dot);
    // A copy: a source may add or remove sources while it answers.
    auto entries = sources_->entries;
    // The copied pointers also keep an entry, and the function running in it, alive when a source
    // removes itself while answering.
    for (const auto& entry : entries)
        if (entry->alive && entry->name == name) return entry->source(selector.substr(dot + 1));
    return std::nullopt;
}

Subscription Localization::AddSource(std::string name, Source source) {
    // Keeps names unique. Replacing a source therefore raises TextChanged twice, first with the
    // name unanswered, then with the new source in place.
    RemoveSource(name);
    auto entry = std::make_shared<Sources::Entry>();
    entry->name = std::move(name);
    entry->source = std::move(source);
    sources_->entries.push_back(entry);
    TextChanged.Raise();
    return Subscription(sources_, entry);
}

void Localization::RemoveSource(std::string_view name) {
    // Returns straight after Remove, because the erase invalidates this loop's iterators; unique
    // names make one match enough.
    for (const auto& entry : sources_->entries)
        if (entry->name == name) return sources_->Remove(entry.get());
}

bool Localization::HasSource(std::string_view name) const {
    for (const auto& entry : sources_->entries)
        if (entry->name == name) return true;
    return false;
}

std::vector<std::string> Localization::Tables() const {
    // The set merges a table present in several locales into one name and sorts the result.
    std::set<std::string> names;
    for (const auto& [locale, tables] : tables_)
        for (const auto& [name, table] : tables) names.insert(name);
    return {names.begin(), names.end()};
}

std::vector<std::string> Localization::Keys(std::string_view locale, std::string_view table) const {
    std::vector<std::string> keys;
    if (const Table* found = FindTable(locale, table))
        for (const auto& [key, text] : *found) keys.push_back(key);
    return keys;
}

}  // namespace engine::text
