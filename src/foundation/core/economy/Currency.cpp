/*
 * Computes money amounts in a wider type and then holds the result within 32 bits, so that an
 * excess ends at the limit.
 */
#include "foundation/core/economy/Currency.h"

#include <cmath>
#include <limits>

namespace TamrokCode {

namespace {
int32_t Clamp(int64_t value) {
    constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int64_t highest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value < lowest ? lowest : value > highest ? highest : value);
}
}  // namespace

void Currency::Describe(engine::Schema<Currency>& schema) {
    schema.Field("currencyType", &Currency::currencyType).Field("amount", &Currency::amount);
}

void Cost::Describe(engine::Schema<Cost>& schema) {
    schema.Field("trCost", &Cost::trCost).Field("diamondCost", &Cost::diamondCost);
}

int32_t ClampedSum(int32_t a, int64_t b) {
    // A b beyond this reach decides the result whatever a is, so cutting it changes nothing.
    constexpr int64_t reach = int64_t{1} << 40;  // keeps the sum itself from overflowing
    return Clamp(a + (b < -reach ? -reach : b > reach ? reach : b));
}

int32_t ClampedProduct(int32_t a, int32_t b) {
    // Widened before multiplying: 100000 times 100000 is 10000000000, which is then held at
    // 2147483647.
    return Clamp(static_cast<int64_t>(a) * b);
}

int32_t RoundMoney(double value) {
    float narrowed = static_cast<float>(value);
    // NaN would pass both range tests below, and converting it to an integer is undefined.
    if (std::isnan(narrowed)) return 0;
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    double whole = std::nearbyint(static_cast<double>(narrowed));
    constexpr double lowest = std::numeric_limits<int32_t>::min();
    constexpr double highest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(whole < lowest ? lowest : whole > highest ? highest : whole);
}

}  // namespace TamrokCode
