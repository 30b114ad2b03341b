#include "foundation/core/LocalizedText.h"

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

std::string InSelectedLanguage(const std::string& shown) {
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
    return shown;
}

}  // namespace TamrokCode
