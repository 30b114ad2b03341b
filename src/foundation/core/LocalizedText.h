#pragma once

#include <string>
#include <string_view>

#include "engine/text/LocalizedString.h"

namespace TamrokCode {

/// The text of `text` in the selected language; `plain` when it names no key or no language has the key.
std::string LocalizedText(const engine::text::LocalizedString& text, std::string_view plain);
/// The entry `key` of the string table "UI", with the key itself as the plain fallback.
std::string UIText(std::string_view key);
/// `shown` in the selected language when it is, word for word, an entry of another language's
/// tables (a text translated before the language changed), or such entries joined by spaces; otherwise
/// `shown` itself.
std::string InSelectedLanguage(const std::string& shown);

}  // namespace TamrokCode
