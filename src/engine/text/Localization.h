#pragma once
// The game's string tables and the language they are shown in. The offered locales are listed in
// content/strings/locales.json; a table is one JSON file of key → text per locale,
// content/strings/<locale>/<Table>.json ("UI", "Item Description", ...). Lookups fall back from the
// selected locale to the other locales in their listed order, then to a plain text the caller gives,
// then to the key itself. Main thread only.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "engine/text/SmartFormat.h"

namespace engine::text {

/// A language the game is offered in: its code ("id"), its name in itself ("Bahasa Indonesia") and the
/// characters its numbers are written with.
struct Locale {
    std::string code;
    std::string name;
    /// Between groups of three digits ("1.234.567"), and before the decimals ("2,5").
    char thousands = '.';
    char decimal = ',';
};

inline constexpr std::string_view kIndonesian = "id";
inline constexpr std::string_view kEnglish = "en";

class Localization {
public:
    static Localization& Get();

    /// The offered locales in their order of fallback, the default first. Those of the last Load; before
    /// any, and after Reset or a Load of a folder without a list: Indonesian, then English.
    const std::vector<Locale>& Locales() const { return locales_; }
    const Locale* FindLocale(std::string_view code) const;

    /// Replaces the offered locales with the list `folder`/locales.json (objects of "code", "name" and,
    /// optional, one-character "thousands" and "decimal"), every table with those found under `folder`
    /// (<locale>/<Table>.json; comments allowed), and selects the default locale. A missing folder gives
    /// no tables. Throws ContentError listing every mistake (unreadable JSON, a value that is not text, a
    /// malformed list, a table of a locale not listed), each with its file and place; the locales and
    /// tables stay as they were.
    void Load(const std::filesystem::path& folder);
    /// Adds or replaces one table of one locale (tests and tools).
    void SetTable(std::string_view locale, std::string_view table,
                  std::map<std::string, std::string> entries);
    /// Forgets tables, sources and the selection; not ready until the next Load.
    void Reset();

    /// The tables have been loaded.
    bool IsReady() const { return ready_; }
    /// For a routine: `co_await Localization::Get().WhenReady();` resumes at once once ready.
    Until WhenReady() const {
        return Until{[this] { return ready_; }};
    }

    /// The code of the selected locale.
    const std::string& Selected() const { return selected_; }
    /// Selects the locale `code`. False, with nothing changed, when no such locale is offered.
    /// Raises LocaleChanged and TextChanged when the selection changes.
    bool Select(std::string_view code);
    /// The new locale's code, after every change of selection.
    Event<const std::string&> LocaleChanged;
    /// Shown texts may have changed: the locale, the tables or a source did.
    Event<> TextChanged;
    /// Tells TextChanged listeners that a source's values changed (a player renamed).
    void Refresh() const { TextChanged.Raise(); }

    /// The entry of exactly `locale`, or nullptr.
    const std::string* Find(std::string_view locale, std::string_view table, std::string_view key) const;
    /// The entry in the selected locale, else in another, else `fallback`, else `key`. A key missing in
    /// the selected locale is logged once as a warning.
    std::string Lookup(std::string_view table, std::string_view key, std::string_view fallback = {}) const;
    /// Lookup, then smart-string formatting with `args` and the registered sources.
    std::string Format(std::string_view table, std::string_view key, const FormatArgs& args,
                       std::string_view fallback = {}) const;
    /// Smart-string formatting of a given text with `args` and the registered sources.
    std::string FormatText(std::string_view pattern, const FormatArgs& args = {}) const;

    /// Answers "{name.selector}" placeholders with `source(selector)`; nullopt leaves one unanswered.
    using Source = std::function<std::optional<std::string>(std::string_view selector)>;
    /// Registers `source` under `name`, replacing one of the same name. It answers until the
    /// subscription ends or RemoveSource(name) is called; either raises TextChanged.
    [[nodiscard]] Subscription AddSource(std::string name, Source source);
    void RemoveSource(std::string_view name);
    bool HasSource(std::string_view name) const;

    /// The names of the tables of any locale, sorted.
    std::vector<std::string> Tables() const;
    /// The keys of one locale's table, sorted.
    std::vector<std::string> Keys(std::string_view locale, std::string_view table) const;

private:
    Localization();
    struct Sources;
    using Table = std::map<std::string, std::string, std::less<>>;
    using LocaleTables = std::map<std::string, Table, std::less<>>;

    const Table* FindTable(std::string_view locale, std::string_view table) const;
    static std::vector<Locale> BuiltInLocales();
    std::optional<std::string> AskSources(std::string_view selector) const;

    std::vector<Locale> locales_;
    std::map<std::string, LocaleTables, std::less<>> tables_;
    std::string selected_;
    bool ready_ = false;
    std::shared_ptr<Sources> sources_;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine::text
