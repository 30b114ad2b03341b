/*
 * Builds display strings for money and reward amounts by joining configured currency symbols with
 * NumberFormatter output, and also makes random strings. The symbols come from SymbolManager and
 * the random numbers from the current world, so both must be available when these functions are
 * called.
 */
#include "foundation/core/economy/StringFormatClass.h"

#include <string_view>

#include "engine/scene/World.h"
#include "foundation/core/NumberFormatter.h"
#include "foundation/core/feedback/SymbolManager.h"

namespace TamrokCode {

std::string StringFormatClass::GetCurrencyString(Currency currency) {
    const SymbolManager& symbols = SymbolManager::Instance();
    switch (currency.currencyType) {
        case CURRENCY_TYPE::TR:
            return symbols.preStringCurrencyTR + NumberFormatter::FormatNumber(currency.amount);
        case CURRENCY_TYPE::DIAMOND:
            return symbols.preStringCurrencyDiamond + NumberFormatter::FormatNumber(currency.amount);
    }
    // The visible marker is returned when the type matches neither case, so the caller still gets
    // a string to show.
    return "_error";
}

std::string StringFormatClass::GetRewardAmountString(const RewardData& reward) {
    switch (reward.rewardType) {
        case REWARD_TYPE::ITEM:
            return NumberFormatter::FormatNumber(reward.amount);
        case REWARD_TYPE::CURRENCY:
            return NumberFormatter::FormatNumber(reward.currencyReward.amount);
    }
    return "N/A";
}

std::string StringFormatClass::GenerateRandomString() {
    constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int kLength = 10;
    engine::Random& random = engine::World::Current().random;
    std::string text;
    // The alphabet has 26 + 26 + 10 = 62 characters, so valid indices run from 0 to 61. A call
    // takes ten draws from the world's shared random source and so advances it for its other
    // users.
    for (int i = 0; i < kLength; ++i)
        text += kCharacters[random.Range(0, static_cast<int>(kCharacters.size()))];
    return text;
}

}  // namespace TamrokCode
