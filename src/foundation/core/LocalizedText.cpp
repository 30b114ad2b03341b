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

}  // namespace TamrokCode
