/*
 * Converts redeem codes between three forms: content assets, plain records and the JSON of the
 * database. `From` goes from asset to record, `ToJson` from record to JSON, and `FromJson` back to
 * a record with a reason when it fails. The reader checks shape, types and number ranges only;
 * whether a reward kind, currency or item exists is decided later, when the manager builds the
 * rewards.
 */
#include "progression/redeem/RedeemCodeIDList.h"

#include <cctype>
#include <limits>
#include <nlohmann/json.hpp>

#include "foundation/data/RedeemCodeSO.h"

namespace TamrokCode {

namespace {

using Json = nlohmann::ordered_json;

// Any type other than DIAMOND is stored as "TR", so a new currency needs a case here and in
// `RedeemCodeManager::SetCurrencyTypeFromString`.
const char* CurrencyName(CURRENCY_TYPE type) {
    return type == CURRENCY_TYPE::DIAMOND ? "DIAMOND" : "TR";
}

bool ReadText(const Json& json, const char* key, std::string& out, std::string& why) {
    auto found = json.find(key);
    if (found == json.end() || !found->is_string()) {
        why = std::string("\"") + key + "\" is not a text";
        return false;
    }
    out = found->get<std::string>();
    return true;
}

bool ReadInt(const Json& json, const char* key, int32_t& out, std::string& why) {
    auto found = json.find(key);
    if (found == json.end() || !found->is_number_integer()) {
        why = std::string("\"") + key + "\" is not a whole number";
        return false;
    }
    // Unsigned values are tested as unsigned first. Read straight as int64_t, 18446744073709551615
    // would become -1 and pass the range test below, whereas here it is refused as too large.
    if (found->is_number_unsigned()) {
        if (found->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
            why = std::string("\"") + key + "\" is too large";
            return false;
        }
    } else {
        const int64_t value = found->get<int64_t>();
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
            why = std::string("\"") + key + "\" is out of range";
            return false;
        }
    }
    out = static_cast<int32_t>(found->get<int64_t>());
    return true;
}

/// `json[key]` when it is an object; a missing part reads as empty, as the kind it does not serve may be.
const Json* Part(const Json& json, const char* key) {
    // Static because the caller gets a pointer to it, which must outlive this call. A null result
    // is thus kept for a part that is present but is not an object.
    static const Json empty = Json::object();
    auto found = json.find(key);
    if (found == json.end() || found->is_null()) return &empty;
    return found->is_object() ? &*found : nullptr;
}

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

RewardStringId RewardStringId::From(const RewardData& reward) {
    RewardStringId stored;
    if (reward.isItem()) {
        stored.rewardType = "ITEM";
        // A reward whose item is unset is stored with an empty item key instead of being dropped,
        // so the list keeps its length.
        stored.itemId = {reward.itemReward ? reward.itemReward->itemID : std::string(), reward.amount};
    } else {
        stored.rewardType = "CURRENCY";
        stored.currencyId = {CurrencyName(reward.currencyReward.currencyType), reward.currencyReward.amount};
    }
    return stored;
}

RedeemCodeIDs RedeemCodeIDs::From(const RedeemCodeSO& asset) {
    RedeemCodeIDs entry{asset.redeemCode, asset.maxPlayerRedeemed, {}};
    for (const RewardData& reward : asset.reward) entry.rewardList.push_back(RewardStringId::From(reward));
    return entry;
}

Json RedeemCodeIDs::ToJson() const {
    // Started as an array so that a code without rewards gives an empty list and not null. Both
    // parts are written for either kind: a reward of 5 items also carries a currency part with an
    // empty name and amount 0.
    Json rewards = Json::array();
    for (const RewardStringId& reward : rewardList)
        rewards.push_back(
            {{"rewardType", reward.rewardType},
             {"currencyId",
              {{"currencyType", reward.currencyId.currencyType}, {"amount", reward.currencyId.amount}}},
             {"itemId", {{"itemID", reward.itemId.itemID}, {"amount", reward.itemId.amount}}}});
    return {{"codeId", codeId}, {"maxAmountToRedeem", maxAmountToRedeem}, {"rewardList", rewards}};
}

std::optional<RedeemCodeIDs> RedeemCodeIDs::FromJson(const Json& json, std::string& why) {
    if (!json.is_object()) {
        why = "the entry is not an object";
        return std::nullopt;
    }
    RedeemCodeIDs entry;
    if (!ReadText(json, "codeId", entry.codeId, why) ||
        !ReadInt(json, "maxAmountToRedeem", entry.maxAmountToRedeem, why))
        return std::nullopt;
    // A code without rewards is stored without the list: the database keeps no empty list.
    auto list = json.find("rewardList");
    if (list == json.end() || list->is_null()) return entry;
    if (!list->is_array()) {
        why = "\"rewardList\" is not a list";
        return std::nullopt;
    }
    for (const Json& item : *list) {
        RewardStringId reward;
        if (!item.is_object() || !ReadText(item, "rewardType", reward.rewardType, why)) {
            // `ReadText` has already filled `why` when the type is at fault, so an empty `why`
            // means the item was not an object. This relies on the caller passing `why` in empty.
            if (why.empty()) why = "a reward is not an object";
            return std::nullopt;
        }
        const Json* currency = Part(item, "currencyId");
        const Json* goods = Part(item, "itemId");
        if (!currency || !goods) {
            why = "a reward's part is not an object";
            return std::nullopt;
        }
        // Only the part of the reward's kind is read; the other may hold anything.
        if (EqualsIgnoringCase(reward.rewardType, "ITEM")) {
            if (!ReadText(*goods, "itemID", reward.itemId.itemID, why) ||
                !ReadInt(*goods, "amount", reward.itemId.amount, why))
                return std::nullopt;
        } else if (EqualsIgnoringCase(reward.rewardType, "CURRENCY") &&
                   (!ReadText(*currency, "currencyType", reward.currencyId.currencyType, why) ||
                    !ReadInt(*currency, "amount", reward.currencyId.amount, why))) {
            return std::nullopt;
        }
        // A kind that is neither ITEM nor CURRENCY is kept here with both parts at their defaults;
        // `RedeemCodeManager::BuildRewards` refuses it by name.
        entry.rewardList.push_back(std::move(reward));
    }
    return entry;
}

Json RedeemCodeIDList::ToJson() const {
    Json list = Json::array();
    for (const RedeemCodeIDs& entry : ids) list.push_back(entry.ToJson());
    // The outer braces hold a list of key and value pairs, which makes an object with one key.
    // With a single pair of braces the result would be a two-element array.
    return {{"ids", list}};
}

}  // namespace TamrokCode
