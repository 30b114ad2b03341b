#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Asset.h"
#include "engine/text/LocalizedString.h"
#include "foundation/core/TRSingleton.h"
#include "foundation/data/RedeemCodeSO.h"
#include "foundation/data/RewardData.h"
#include "progression/redeem/RedeemCodeIDList.h"

namespace TamrokCode {

/// Redeems the codes players type: looks a code up in the realtime database, spends one of its
/// redemptions in a transaction, grants its rewards and keeps the codes this device has claimed (saved
/// as the document's `statusRedeemCode`). An entry is checked whole before its quota is spent.
class RedeemCodeManager : public TRSingleton<RedeemCodeManager> {
public:
    static void Describe(engine::Schema<RedeemCodeManager>& schema);
    /// Takes the database, follows every load and, when the database holds no codes yet, fills it once
    /// from `redeemCodeData`.
    void OnStart() override;

    /// One attempt with `code` exactly as typed (no trimming, case kept). Refused, with a warning to the
    /// player, while another attempt runs (log only), saving is off, the database cannot be reached, the
    /// code is empty or was claimed here before. Ends, whichever way, within `answerTimeout` seconds.
    void Redeem(const std::string& code);
    /// `code` equals an entry of redeemCodeClaimed exactly.
    bool CheckIfHasClaimed(const std::string& code) const;
    /// Replaces the claimed codes with `codes`.
    void Load(const std::vector<std::string>& codes);

    /// Maintenance: writes the codes of redeemCodeData as the whole database root, replacing what was
    /// there (quotas included).
    void Create_RedeemCodeDataWillOverwriteCurrentStatus();
    /// Maintenance: appends the codes of redeemCodeData to those stored; writes nothing when any of them
    /// is stored already.
    void Update_AddRedeemCodeData();

    /// The REWARD_TYPE named `text`, ignoring case; false when none is.
    static bool SetRewardTypeFromString(const std::string& text, REWARD_TYPE& type);
    /// The CURRENCY_TYPE named `text`, ignoring case; false when none is.
    static bool SetCurrencyTypeFromString(const std::string& text, CURRENCY_TYPE& type);
    /// The rewards of `entry`, each one checked: a kind, currency or item the game does not know, a
    /// negative amount or an item count below 1 gives nothing, with the reason in `why`.
    static bool BuildRewards(const RedeemCodeIDs& entry, std::vector<RewardData>& rewards, std::string& why);

    /// Path of the database's root node for the codes.
    std::string db = "redeemCodes";
    /// The codes as authored: the maintenance operations and the first fill write them.
    std::vector<engine::AssetRef<RedeemCodeSO>> redeemCodeData;
    engine::text::LocalizedString internetNotConnected;
    engine::text::LocalizedString codeNotFound;
    engine::text::LocalizedString codeHasClaimed;
    engine::text::LocalizedString codeQuotaHasRunOut;
    /// A stored entry that cannot be granted as it stands (it cannot be read, or names what the game does
    /// not know).
    engine::text::LocalizedString codeCannotBeUsed;
    /// Saving is off (the first seconds of the scene, a load under way): a claim could not be kept.
    engine::text::LocalizedString tryAgainLater;
    /// Seconds an attempt waits for the database before it gives up.
    float answerTimeout = 10;
    bool isRedeeming = false;
    /// The rewards of the last redemption.
    std::vector<RewardData> debugRewardData;
    /// The codes redeemed on this device, in order.
    std::vector<std::string> redeemCodeClaimed;
    /// The JSON text the last maintenance operation wrote.
    std::string stringJson;

    /// Raised when an attempt ends, with whether it granted the code's rewards.
    engine::Event<bool> OnRedeemFinished;

private:
    /// Handles the query's answer for attempt `attempt`.
    void ParseSnapshot(uint64_t attempt, const std::string& code, const nlohmann::ordered_json& matches);
    /// Grants the rewards of a code whose redemption has been spent; false when there were none to grant.
    bool ParseRedeemCodeIDs(const std::vector<RewardData>& rewards);
    void GetReward(const std::vector<RewardData>& rewards);
    /// Adds `codeId` to the claimed codes.
    void SaveClaimedData(const std::string& codeId);
    /// Ends attempt `attempt`, if it is still the one under way, and shows `warning` unless it is empty.
    void Finish(uint64_t attempt, bool redeemed, const engine::text::LocalizedString* warning = nullptr);
    void Warn(const engine::text::LocalizedString& warning) const;
    bool IsCurrent(uint64_t attempt) const { return isRedeeming && attempt == attempt_; }
    RedeemCodeIDList AuthoredCodes() const;
    void FillIfEmpty();

    engine::Subscription loaded_;
    engine::Task timeout_;
    uint64_t attempt_ = 0;
};

}  // namespace TamrokCode
