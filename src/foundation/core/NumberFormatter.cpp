/*
 * Turns numbers into interface text. The overloads without a format look up the selected
 * language's separators and pass them on; large values are then scaled and shortened, smaller ones
 * grouped digit by digit. Text is built with a point first and given the language's decimal sign
 * last.
 */
#include "foundation/core/NumberFormatter.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

#include "engine/text/Localization.h"

namespace TamrokCode {

namespace {

constexpr int kMostDecimals = 9;

std::string Grouped(int number, char separator) {
    // Widened before negating, since the lowest int has no positive counterpart in int.
    int64_t magnitude = number < 0 ? -static_cast<int64_t>(number) : number;
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in where a multiple of three digits remains: 1234567 gets one at i = 1
        // (six left) and i = 4 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return number < 0 ? "-" + out : out;
}

/// The pattern "0.###": at most three decimals, trailing zeros and a bare point dropped.
std::string Short(float quotient, char decimal) {
    // Three decimals are always printed, so the zero trimming stops at the point and never eats
    // whole digits: 20.000 becomes "20." and then "20".
    std::string text = fmt::format("{:.3f}", quotient);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    // Must follow the trimming, which looks for a point.
    std::replace(text.begin(), text.end(), '.', decimal);
    return text;
}

}  // namespace

NumberFormat NumberFormat::Selected() {
    const engine::text::Localization& texts = engine::text::Localization::Get();
    const engine::text::Locale* locale = texts.FindLocale(texts.Selected());
    return locale ? NumberFormat{locale->thousands, locale->decimal} : Indonesian();
}

std::string NumberFormatter::FormatNumber(int number) {
    return FormatNumber(number, NumberFormat::Selected());
}

std::string NumberFormatter::FormatNumber(int number, NumberFormat format) {
    if (number > 999'999'999) return Short(static_cast<float>(number) / 1e9f, format.decimal) + "B";
    if (number >= 1'000'000) return Short(static_cast<float>(number) / 1e6f, format.decimal) + "M";
    return Grouped(number, format.group);
}

std::string NumberFormatter::FormatFloat(float value, int decimals) {
    return FormatFloat(value, decimals, NumberFormat::Selected());
}

std::string NumberFormatter::FormatFloat(float value, int decimals, NumberFormat format) {
    // The clamp turns a negative count into 0 and caps larger ones at kMostDecimals, so asking for
    // 12 gives 9.
    std::string text = fmt::format("{:.{}f}", value, std::clamp(decimals, 0, kMostDecimals));
    std::replace(text.begin(), text.end(), '.', format.decimal);
    return text;
}

}  // namespace TamrokCode
