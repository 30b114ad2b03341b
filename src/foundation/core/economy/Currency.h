#pragma once
// Money: every price, payment, tip, reward and selling price is a Currency. Amounts are whole units in
// a signed 32-bit integer; sums and products are held within that range instead of wrapping.

#include <cstdint>

#include "engine/scene/Schema.h"

namespace TamrokCode {

enum class CURRENCY_TYPE : int32_t {
    /// The soft currency, earned and spent on almost everything.
    TR = 0,
    /// Diamonds, the second currency some shop entries are priced in.
    DIAMOND = 1,
};

inline engine::EnumInfo DescribeEnum(CURRENCY_TYPE*) {
    return {"CURRENCY_TYPE", {{"TR", 0}, {"DIAMOND", 1}}};
}

/// An amount of one currency.
struct Currency {
    CURRENCY_TYPE currencyType = CURRENCY_TYPE::TR;
    int32_t amount = 0;

    static void Describe(engine::Schema<Currency>& schema);
    /// The type is TR or DIAMOND; any other value is no currency at all.
    bool IsKnownType() const {
        return currencyType == CURRENCY_TYPE::TR || currencyType == CURRENCY_TYPE::DIAMOND;
    }
    friend bool operator==(const Currency&, const Currency&) = default;
};

/// The price of a shop entry in both currencies; which one is charged is the entry's rule.
struct Cost {
    Currency trCost{CURRENCY_TYPE::TR, 0};
    Currency diamondCost{CURRENCY_TYPE::DIAMOND, 0};

    static void Describe(engine::Schema<Cost>& schema);
};

/// a + b, held within the signed 32-bit range.
int32_t ClampedSum(int32_t a, int64_t b);
/// a × b, held within the signed 32-bit range.
int32_t ClampedProduct(int32_t a, int32_t b);
/// A money amount computed from a fraction: evaluated in double precision, narrowed to single
/// precision, rounded to the nearest whole unit with halves to the even neighbour, held within range.
int32_t RoundMoney(double value);

}  // namespace TamrokCode
