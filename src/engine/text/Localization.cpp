#include "engine/text/Localization.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Content.h"

namespace engine::text {

namespace fs = std::filesystem;

struct Localization::Sources : detail::EventCore {
    struct Entry : detail::SubscriberBase {
        std::string name;
        Source source;
    };

    explicit Sources(Localization& owner) : owner_(owner) {}

    void Remove(const detail::SubscriberBase* subscriber) override {
        auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const std::shared_ptr<Entry>& e) { return e.get() == subscriber; });
        if (it == entries.end()) return;
        (*it)->alive = false;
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
    : locales_{{std::string(kIndonesian), "Bahasa Indonesia"}, {std::string(kEnglish), "English"}},
      selected_(kIndonesian),
      sources_(std::make_shared<Sources>(*this)) {}

const Locale* Localization::FindLocale(std::string_view code) const {
    for (const Locale& locale : locales_)
        if (locale.code == code) return &locale;
    return nullptr;
}

void Localization::Load(const fs::path& folder) {
    std::vector<std::string> mistakes;
    std::map<std::string, LocaleTables, std::less<>> loaded;
    std::error_code error;
    if (fs::is_directory(folder, error)) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            fs::path relative = fs::relative(file, folder);
            std::string display = "content/strings/" + relative.generic_string();
            std::string locale = relative.begin()->string();
            if (std::distance(relative.begin(), relative.end()) != 2) {
                mistakes.push_back(display + ": a table belongs in strings/<locale>/<Table>.json");
                continue;
            }
            if (!FindLocale(locale)) {
                mistakes.push_back(display + ": \"" + locale + "\" is not an offered locale (id, en)");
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
    if (!mistakes.empty()) throw ContentError(mistakes);
    tables_ = std::move(loaded);
    warned_.clear();
    ready_ = true;
    selected_ = locales_.front().code;
    TextChanged.Raise();
}

void Localization::SetTable(std::string_view locale, std::string_view table,
                            std::map<std::string, std::string> entries) {
    Table& target = tables_[std::string(locale)][std::string(table)];
    target = Table(entries.begin(), entries.end());
    TextChanged.Raise();
}

void Localization::Reset() {
    tables_.clear();
    warned_.clear();
    for (const auto& entry : sources_->entries) entry->alive = false;
    sources_->entries.clear();
    selected_ = locales_.front().code;
    ready_ = false;
}

bool Localization::Select(std::string_view code) {
    const Locale* locale = FindLocale(code);
    if (!locale) return false;
    if (selected_ == code) return true;
    selected_ = locale->code;
    LocaleChanged.Raise(selected_);
    TextChanged.Raise();
    return true;
}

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
    if (const std::string* text = Find(selected_, table, key)) return *text;
    std::string id = selected_ + "/" + std::string(table) + "/" + std::string(key);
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
    size_t dot = selector.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    std::string_view name = selector.substr(0, dot);
    // A copy: a source may add or remove sources while it answers.
    auto entries = sources_->entries;
    for (const auto& entry : entries)
        if (entry->alive && entry->name == name) return entry->source(selector.substr(dot + 1));
    return std::nullopt;
}

Subscription Localization::AddSource(std::string name, Source source) {
    RemoveSource(name);
    auto entry = std::make_shared<Sources::Entry>();
    entry->name = std::move(name);
    entry->source = std::move(source);
    sources_->entries.push_back(entry);
    TextChanged.Raise();
    return Subscription(sources_, entry);
}

void Localization::RemoveSource(std::string_view name) {
    for (const auto& entry : sources_->entries)
        if (entry->name == name) return sources_->Remove(entry.get());
}

bool Localization::HasSource(std::string_view name) const {
    for (const auto& entry : sources_->entries)
        if (entry->name == name) return true;
    return false;
}

std::vector<std::string> Localization::Tables() const {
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
