#pragma once
// The short number texts of the whole game: money, counts and distances, with the separators of the
// selected language (Indonesian 1.234.567 and 2,5; English 1,234,567 and 2.5).

#include <string>

namespace TamrokCode {

/// The separators numbers are written with.
struct NumberFormat {
    char group = '.';
    char decimal = ',';

    static NumberFormat Indonesian() { return {'.', ','}; }
    static NumberFormat English() { return {',', '.'}; }
    /// The separators of the selected language (Indonesian until another is selected).
    static NumberFormat Selected();
};

/// Writes money, counts and distances as the interface shows them.
class NumberFormatter {
public:
    /// Above 999,999,999: billions with at most three decimals and "B" (1.235B); from 1,000,000:
    /// millions the same way with "M" (1.5M, and 1000M for 999,999,999, whose single-precision quotient
    /// rounds up); anything smaller, negative numbers included, grouped in thousands.
    static std::string FormatNumber(int number);
    static std::string FormatNumber(int number, NumberFormat format);
    /// Fixed-point text with exactly `decimals` decimals (none when it is not positive), no grouping.
    static std::string FormatFloat(float value, int decimals);
    static std::string FormatFloat(float value, int decimals, NumberFormat format);
};

}  // namespace TamrokCode
