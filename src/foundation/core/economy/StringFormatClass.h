#pragma once

#include <string>

#include "foundation/core/economy/Currency.h"
#include "foundation/data/RewardData.h"

namespace TamrokCode {

/// The short texts of money and reward amounts.
class StringFormatClass {
public:
    /// The currency's prefix followed by the short amount ("TR1.500", "D1,5M"); "_error" for a type
    /// that is no currency.
    static std::string GetCurrencyString(Currency currency);
    /// The short amount of a reward; "N/A" for a type that is no reward.
    static std::string GetRewardAmountString(const RewardData& reward);
    /// Ten letters and digits drawn from the world's random source.
    static std::string GenerateRandomString();
};

}  // namespace TamrokCode
