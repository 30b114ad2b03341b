#include "foundation/core/LocalizedText.h"

#include <optional>

#include "engine/text/Localization.h"

namespace TamrokCode {

std::string LocalizedText(const engine::text::LocalizedString& text, std::string_view plain) {
    if (text.IsEmpty()) return std::string(plain);
    return engine::text::Localization::Get().Lookup(text.table, text.key,
                                                    text.fallback.empty() ? plain : text.fallback);
}

std::string UIText(std::string_view key) {
    return engine::text::Localization::Get().Lookup("UI", key, key);
}

namespace {

/// The selected language's entry for `shown` when it is, word for word, another language's entry.
std::optional<std::string> Translated(std::string_view shown) {
    const engine::text::Localization& texts = engine::text::Localization::Get();
    for (const engine::text::Locale& locale : texts.Locales()) {
        if (locale.code == texts.Selected()) continue;
        for (const std::string& table : texts.Tables())
            for (const std::string& key : texts.Keys(locale.code, table)) {
                const std::string* entry = texts.Find(locale.code, table, key);
                if (!entry || *entry != shown) continue;
                if (const std::string* translated = texts.Find(texts.Selected(), table, key))
                    return *translated;
            }
    }
    return std::nullopt;
}

}  // namespace

std::string InSelectedLanguage(const std::string& shown) {
    if (std::optional<std::string> whole = Translated(shown)) return *std::move(whole);
    // A text joined from entries with a space (a quest's notice: "New Quest:" and its name): the longest
    // first part that is an entry, then the rest in the same way.
    for (size_t space = shown.rfind(' '); space != std::string::npos && space > 0;
         space = shown.rfind(' ', space - 1)) {
        if (std::optional<std::string> head = Translated(std::string_view(shown).substr(0, space)))
            return *head + " " + InSelectedLanguage(shown.substr(space + 1));
    }
    return shown;
}

}  // namespace TamrokCode
