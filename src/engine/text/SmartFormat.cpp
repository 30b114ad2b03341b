/*
 * Expands a pattern in one left-to-right pass, copying ordinary characters and replacing each
 * well-formed placeholder with its value. The scan isolates the selector; the lookup then asks the
 * arguments first and the resolver second. Inserted values are not scanned again, so braces inside
 * an argument stay literal.
 */
#include "engine/text/SmartFormat.h"

#include <cctype>

namespace engine::text {

namespace {

bool IsSelectorChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

bool IsIndex(std::string_view selector) {
    for (char c : selector)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    // Nine digits at most, so std::stoul cannot overflow; a longer run of digits is looked up as a
    // name.
    return !selector.empty() && selector.size() < 10;
}

std::string Resolve(std::string_view selector, const FormatArgs& args, const SelectorResolver& resolve) {
    if (IsIndex(selector)) {
        // An index past the positional arguments goes on to the resolver without trying the names.
        if (const std::string* value = args.Positional(std::stoul(std::string(selector)))) return *value;
    } else if (const std::string* value = args.Named(selector)) {
        return *value;
    }
    if (resolve)
        if (auto value = resolve(selector)) return *value;
    return std::string(selector);
}

}  // namespace

std::string FormatSmart(std::string_view pattern, const FormatArgs& args, const SelectorResolver& resolve) {
    std::string out;
    out.reserve(pattern.size());
    size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        // Doubled braces are tested before placeholders: "{{{0}}}" with the argument 7 gives
        // "{7}".
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            size_t end = i + 1;
            while (end < pattern.size() && IsSelectorChar(pattern[end])) ++end;
            if (end < pattern.size() && pattern[end] == '}' && end > i + 1) {
                out += Resolve(pattern.substr(i + 1, end - i - 1), args, resolve);
                i = end + 1;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace engine::text
