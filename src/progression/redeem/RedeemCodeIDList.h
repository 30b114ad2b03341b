#pragma once
// The records of the redeem-code database, as stored under its root node: the root holds "ids", the list
// of every code; each code has its quota left for all players together and its rewards.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/RewardData.h"

namespace TamrokCode {

class RedeemCodeSO;

/// `a` and `b` are the same text but for the case of ASCII letters.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// An amount of money as stored: the currency's name ("TR" or "DIAMOND") and the amount.
struct CurrencyStringId {
    std::string currencyType;
    int32_t amount = 0;
};

/// A number of one item as stored: the item's key and the count.
struct ItemStringId {
    std::string itemID;
    int32_t amount = 0;
};

/// One reward as stored: the name of its kind ("CURRENCY" or "ITEM"), then the part for that kind; the
/// other part may be present with empty values and is ignored.
struct RewardStringId {
    std::string rewardType;
    CurrencyStringId currencyId;
    ItemStringId itemId;

    static RewardStringId From(const RewardData& reward);
};

/// One code: what players type, the redemptions left across all players, its rewards.
struct RedeemCodeIDs {
    std::string codeId;
    int32_t maxAmountToRedeem = 0;
    std::vector<RewardStringId> rewardList;

    static RedeemCodeIDs From(const RedeemCodeSO& asset);
    nlohmann::ordered_json ToJson() const;
    /// The record in `json`; nothing, with the reason in `why`, when a field is missing or of another
    /// type or a number does not fit in 32 bits.
    static std::optional<RedeemCodeIDs> FromJson(const nlohmann::ordered_json& json, std::string& why);
};

/// The database's root: every code.
struct RedeemCodeIDList {
    std::vector<RedeemCodeIDs> ids;

    nlohmann::ordered_json ToJson() const;
};

}  // namespace TamrokCode
