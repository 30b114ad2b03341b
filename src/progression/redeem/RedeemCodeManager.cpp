/*
 * Redeems a typed code against a shared online database and pays its rewards. `Redeem` runs the
 * local checks and looks the code up, `ParseSnapshot` turns the match into rewards and spends one
 * unit of quota in a transaction, and only a committed transaction leads to the claim, the payment
 * and the save. The attempt number ties the asynchronous answers to the request that started them,
 * and `Finish` is where an attempt ends, whatever the outcome. The remaining functions put the
 * authored codes into the database: filling an empty one, overwriting it whole or appending to it.
 */
#include "progression/redeem/RedeemCodeManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/online/RealtimeDatabase.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/TRSave.h"
#include "foundation/core/economy/ItemClass.h"
#include "foundation/core/economy/RewardClass.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "services/save/SaveManager.h"

namespace TamrokCode {

namespace {

using Json = nlohmann::ordered_json;
using engine::online::RealtimeDatabase;
using engine::online::Status;

/// Why a transaction that found quota left was abandoned.
enum class Refusal { None, NoRoom, SavingOff };

/// The index of the first child of `matches`, which lists numeric keys in the order of their numbers.
std::optional<std::string> LowestIndex(const Json& matches) {
    // The same code may be stored more than once; the entry with the lowest index is then the one
    // used, for its rewards and its quota alike.
    if (!matches.is_object() || matches.empty()) return std::nullopt;
    return matches.begin().key();
}

}  // namespace

void RedeemCodeManager::Describe(engine::Schema<RedeemCodeManager>& schema) {
    using Self = RedeemCodeManager;
    schema.Field("db", &Self::db)
        .Field("redeemCodeData", &Self::redeemCodeData)
        .Field("internetNotConnected", &Self::internetNotConnected)
        .Field("codeNotFound", &Self::codeNotFound)
        .Field("codeHasClaimed", &Self::codeHasClaimed)
        .Field("codeQuotaHasRunOut", &Self::codeQuotaHasRunOut)
        .Field("codeCannotBeUsed", &Self::codeCannotBeUsed)
        .Field("tryAgainLater", &Self::tryAgainLater)
        .Field("answerTimeout", &Self::answerTimeout)
        .Field("isRedeeming", &Self::isRedeeming)
        .Field("debugRewardData", &Self::debugRewardData)
        .Field("redeemCodeClaimed", &Self::redeemCodeClaimed)
        .Field("stringJson", &Self::stringJson)
        .Operation("Redeem", &Self::Redeem)
        .Operation("Create_RedeemCodeDataWillOverwriteCurrentStatus",
                   &Self::Create_RedeemCodeDataWillOverwriteCurrentStatus)
        .Operation("Update_AddRedeemCodeData", &Self::Update_AddRedeemCodeData);
}

void RedeemCodeManager::OnStart() {
    loaded_ = TRSave::OnLoadedAll.Subscribe([this] {
        // The claimed codes are replaced after each load, so they follow the loaded save. Without
        // a save manager the list stays as it is.
        if (const SaveManager* save = SaveManager::TryGetInstance()) Load(save->loaded_redeemCodeStatus);
    });
    FillIfEmpty();
}

RedeemCodeIDList RedeemCodeManager::AuthoredCodes() const {
    RedeemCodeIDList list;
    // Unset asset references are skipped, so positions in the resulting list can differ from those
    // in `redeemCodeData`.
    for (const engine::AssetRef<RedeemCodeSO>& asset : redeemCodeData)
        if (asset) list.ids.push_back(RedeemCodeIDs::From(*asset));
    return list;
}

void RedeemCodeManager::FillIfEmpty() {
    RealtimeDatabase* database = RealtimeDatabase::Current();
    if (!database || redeemCodeData.empty()) return;
    // A transaction, so that two games starting on a new file fill it once between them.
    Json authored = AuthoredCodes().ToJson();
    database->RunTransaction(
        db,
        [authored](const Json& current) -> std::optional<Json> {
            // Only a node that holds nothing is filled. Returning no value abandons the
            // transaction, so existing codes and their remaining quotas stay untouched.
            if (!current.is_null()) return std::nullopt;
            return authored;
        },
        [path = db](Status status, bool committed, const Json&) {
            if (status != Status::Success)
                engine::log::Warn("redeem codes: could not fill {}: {}", path,
                                  engine::online::StatusName(status));
            else if (committed)
                engine::log::Info("redeem codes: {} filled from content", path);
        });
}

bool RedeemCodeManager::CheckIfHasClaimed(const std::string& code) const {
    // The comparison is exact, including case, unlike that of the reward and currency names.
    return std::find(redeemCodeClaimed.begin(), redeemCodeClaimed.end(), code) != redeemCodeClaimed.end();
}

void RedeemCodeManager::Load(const std::vector<std::string>& codes) {
    redeemCodeClaimed = codes;
}

void RedeemCodeManager::Warn(const engine::text::LocalizedString& warning) const {
    TRNotification::ShowNotification(LocalizedText(warning, warning.key), NOTIF_TYPE::WARNING);
}

void RedeemCodeManager::Finish(uint64_t attempt, bool redeemed,
                               const engine::text::LocalizedString* warning) {
    // Whichever of the answer and the timeout comes first ends the attempt; the later one is
    // dropped here.
    if (!IsCurrent(attempt)) return;
    // The state is reset and the timer cancelled before the event is raised. A subscriber may
    // therefore start another `Redeem` from its handler without being turned away as busy or
    // having the new timer cancelled.
    isRedeeming = false;
    timeout_.Cancel();
    if (warning) Warn(*warning);
    OnRedeemFinished.Raise(redeemed);
}

void RedeemCodeManager::Redeem(const std::string& code) {
    // One attempt runs at a time. A second call is dropped without raising `OnRedeemFinished`,
    // since the attempt under way will raise it.
    if (isRedeeming) {
        engine::log::Warn("Busy...");
        return;
    }
    isRedeeming = true;
    // Callbacks keep this number by value, so an answer to an earlier request cannot be taken for
    // an answer to a newer one.
    const uint64_t attempt = ++attempt_;
    RealtimeDatabase* database = RealtimeDatabase::Current();
    const SaveManager* save = SaveManager::TryGetInstance();
    // The refusals in this chain happen before any request is sent, so `OnRedeemFinished` can be
    // raised before `Redeem` returns. The first failing check picks the warning: an empty code
    // while offline is reported as a connection problem.
    if (!database || !database->IsReachable()) {
        engine::log::Warn("redeem codes: the database cannot be reached");
        Finish(attempt, false, &internetNotConnected);
    } else if (code.empty()) {
        engine::log::Warn("redeem codes: an empty code");
        Finish(attempt, false, &codeNotFound);
    } else if (CheckIfHasClaimed(code)) {
        engine::log::Warn("redeem codes: \"{}\" was claimed on this device already", code);
        Finish(attempt, false, &codeHasClaimed);
    } else if (save && (!save->isActiveSaving || save->IsLoading())) {
        // The claim must reach the save together with its rewards, or a restart would pay it again.
        engine::log::Warn("redeem codes: saving is off, the claim could not be kept");
        Finish(attempt, false, &tryAgainLater);
    } else {
        // The timer is started before the query so that it is already in place when the answer
        // arrives, even if that happens at once. It covers the whole attempt, the quota
        // transaction included.
        timeout_ = After(answerTimeout, [this, attempt] {
            engine::log::Warn("redeem codes: the database did not answer within {} s", answerTimeout);
            Finish(attempt, false, &internetNotConnected);
        });
        // The answer may arrive after this component is gone, so the callback holds a reference it
        // can test instead of a bare `this`.
        engine::Ref<RedeemCodeManager> self(this);
        database->QueryChildren(RealtimeDatabase::Child(db, "ids"), "codeId", Json(code),
                                [self, attempt, code](Status status, const Json& matches) {
                                    RedeemCodeManager* manager = self.Get();
                                    if (!manager || !manager->IsCurrent(attempt)) return;
                                    if (status != Status::Success) {
                                        engine::log::Warn("Gagal Get DATABASE!!! ({})",
                                                          engine::online::StatusName(status));
                                        manager->Finish(attempt, false, &manager->internetNotConnected);
                                        return;
                                    }
                                    manager->ParseSnapshot(attempt, code, matches);
                                });
    }
}

// Handles the answer to the lookup. Everything that can be refused without touching the database
// is checked first, because the transaction at the end spends quota shared by all players.
void RedeemCodeManager::ParseSnapshot(uint64_t attempt, const std::string& code, const Json& matches) {
    std::optional<std::string> index = LowestIndex(matches);
    if (!index) {
        engine::log::Info("Code Not found");
        Finish(attempt, false, &codeNotFound);
        return;
    }
    std::string why;
    std::optional<RedeemCodeIDs> entry = RedeemCodeIDs::FromJson(matches[*index], why);
    std::vector<RewardData> rewards;
    // Tested before the rewards are built, so a used-up code is reported as such even if its
    // rewards are also invalid. An entry that could not be read skips this test and is refused
    // below with the reason from `FromJson`.
    if (entry && entry->maxAmountToRedeem < 1) {
        Finish(attempt, false, &codeQuotaHasRunOut);
        return;
    }
    if (!entry || !BuildRewards(*entry, rewards, why)) {
        engine::log::Warn("redeem codes: entry {} of \"{}\" cannot be granted: {}", *index, code, why);
        Finish(attempt, false, &codeCannotBeUsed);
        return;
    }
    if (!RewardClass::HasRoomFor(rewards)) {
        TRNotification::ShowNotification(UIText("Inventory Full!"), NOTIF_TYPE::BASIC);
        // Finished without a warning because the player has just been shown the full inventory
        // notice.
        Finish(attempt, false);
        return;
    }
    // The update runs with the storage held and the answer follows it in the same pump, so the room in
    // the inventory and the saving checked here are what the grant finds.
    engine::Ref<RedeemCodeManager> self(this);
    // Shared between the two callbacks below: the update notes why it gave up, and the completion,
    // which learns only that nothing was committed, reads it to choose the message. It is on the
    // heap because both may run after this function has returned.
    auto refusal = std::make_shared<Refusal>(Refusal::None);
    // Only the quota number is put under the transaction, not the whole entry, so the code's text
    // and rewards are not rewritten.
    RealtimeDatabase::Current()->RunTransaction(
        RealtimeDatabase::Child(RealtimeDatabase::Child(RealtimeDatabase::Child(db, "ids"), *index),
                                "maxAmountToRedeem"),
        [self, attempt, rewards, refusal](const Json& quota) -> std::optional<Json> {
            const RedeemCodeManager* manager = self.Get();
            if (!manager || !manager->IsCurrent(attempt)) return std::nullopt;
            // The quota is read afresh, as other players may have spent it since the lookup. A
            // value that is missing, not a whole number or below 1 gives up with the refusal still
            // None, which is reported as a quota that has run out.
            if (!quota.is_number_integer() || quota.get<int64_t>() < 1) return std::nullopt;
            if (!RewardClass::HasRoomFor(rewards)) {
                *refusal = Refusal::NoRoom;
                return std::nullopt;
            }
            // Saving turned off while the code was looked up (a load, a deletion): the claim could not
            // be kept with its rewards.
            if (const SaveManager* save = SaveManager::TryGetInstance();
                save && (!save->isActiveSaving || save->IsLoading())) {
                *refusal = Refusal::SavingOff;
                return std::nullopt;
            }
            // One redemption costs one unit: a quota of 1 is written back as 0, and the next
            // transaction to read that 0 gives up at the test above.
            return Json(quota.get<int64_t>() - 1);
        },
        [self, attempt, rewards, refusal, codeId = entry->codeId](Status status, bool committed,
                                                                  const Json&) {
            RedeemCodeManager* manager = self.Get();
            if (!manager || !manager->IsCurrent(attempt)) return;
            if (status != Status::Success) {
                engine::log::Warn("redeem codes: the quota of \"{}\" could not be spent: {}", codeId,
                                  engine::online::StatusName(status));
                manager->Finish(attempt, false, &manager->internetNotConnected);
                return;
            }
            if (!committed) {
                // None means that the update gave up on the quota itself, since the other two
                // causes are noted before it returns.
                switch (*refusal) {
                    case Refusal::None:
                        manager->Finish(attempt, false, &manager->codeQuotaHasRunOut);
                        break;
                    case Refusal::NoRoom:
                        TRNotification::ShowNotification(UIText("Inventory Full!"), NOTIF_TYPE::BASIC);
                        manager->Finish(attempt, false);
                        break;
                    case Refusal::SavingOff:
                        engine::log::Warn("redeem codes: saving went off, the claim could not be kept");
                        manager->Finish(attempt, false, &manager->tryAgainLater);
                        break;
                }
                return;
            }
            // The order matters. The claim is recorded first because paying the rewards requests
            // the save, which should hold both. `Finish` comes last, so subscribers to
            // `OnRedeemFinished` run with the claim and the rewards in place.
            manager->SaveClaimedData(codeId);
            manager->ParseRedeemCodeIDs(rewards);
            manager->Finish(attempt, true);
        });
}

// Names match in any letter case, so "item" and "ITEM" both give ITEM. When nothing matches,
// `type` is left as it was and the caller must go by the result.
bool RedeemCodeManager::SetRewardTypeFromString(const std::string& text, REWARD_TYPE& type) {
    for (auto [name, value] :
         {std::pair{"CURRENCY", REWARD_TYPE::CURRENCY}, std::pair{"ITEM", REWARD_TYPE::ITEM}})
        if (EqualsIgnoringCase(text, name)) {
            type = value;
            return true;
        }
    return false;
}

// Follows the same rule as the reward kinds: any letter case is accepted, and `type` is untouched
// on failure.
bool RedeemCodeManager::SetCurrencyTypeFromString(const std::string& text, CURRENCY_TYPE& type) {
    for (auto [name, value] :
         {std::pair{"TR", CURRENCY_TYPE::TR}, std::pair{"DIAMOND", CURRENCY_TYPE::DIAMOND}})
        if (EqualsIgnoringCase(text, name)) {
            type = value;
            return true;
        }
    return false;
}

// Turns stored names into usable rewards, all or nothing: the first bad reward fails the whole
// code, so a player is not paid a part of it. After a failure `rewards` may still hold the ones
// built earlier and must not be used.
bool RedeemCodeManager::BuildRewards(const RedeemCodeIDs& entry, std::vector<RewardData>& rewards,
                                     std::string& why) {
    rewards.clear();
    for (const RewardStringId& stored : entry.rewardList) {
        RewardData reward;
        if (!SetRewardTypeFromString(stored.rewardType, reward.rewardType)) {
            why = "Invalid reward type string: " + stored.rewardType;
            return false;
        }
        if (reward.isCurrency()) {
            if (!SetCurrencyTypeFromString(stored.currencyId.currencyType,
                                           reward.currencyReward.currencyType)) {
                why = "Invalid currency type string: " + stored.currencyId.currencyType;
                return false;
            }
            reward.currencyReward.amount = stored.currencyId.amount;
        } else {
            // The stored key must name an item this game knows; a code listing an unknown item is
            // refused as a whole, before its quota is spent.
            const ItemData* item = ItemClass::GetItemByID(stored.itemId.itemID);
            if (!item) {
                why = "no item \"" + stored.itemId.itemID + "\"";
                return false;
            }
            reward.itemReward = engine::AssetRef<ItemData>(item);
            reward.amount = stored.itemId.amount;
        }
        std::vector<std::string> mistakes;
        // The number of rewards already built is also the position of this one, because each
        // earlier reward was either added or ended the loop. The third reward is therefore
        // reported as "rewardList/2".
        reward.Validate("redeem code " + entry.codeId, "rewardList/" + std::to_string(rewards.size()),
                        mistakes);
        if (!mistakes.empty()) {
            why = mistakes.front();
            return false;
        }
        rewards.push_back(reward);
    }
    // A code without rewards can be read from the database but is refused here, so redeeming it
    // does not use up quota for nothing.
    if (rewards.empty()) {
        why = "the code has no rewards";
        return false;
    }
    return true;
}

bool RedeemCodeManager::ParseRedeemCodeIDs(const std::vector<RewardData>& rewards) {
    // `ParseSnapshot` passes only lists that `BuildRewards` accepted, which are not empty, so this
    // guards other callers.
    if (rewards.empty()) {
        engine::log::Warn("HADIAH SUDAH HABIS!");
        return false;
    }
    GetReward(rewards);
    return true;
}

void RedeemCodeManager::GetReward(const std::vector<RewardData>& rewards) {
    // Keeps a copy of the last rewards paid in a field listed in the schema.
    debugRewardData = rewards;
    RewardClass::GetReward(rewards);
    // The claimed code and what it paid are written together, at the end of this frame.
    TRSave::SaveAllByButton();
}

void RedeemCodeManager::SaveClaimedData(const std::string& codeId) {
    // Changes only the list in memory. The save is requested by `GetReward`, so a caller must
    // follow this with the payment for the claim to be kept.
    redeemCodeClaimed.push_back(codeId);
}

void RedeemCodeManager::Create_RedeemCodeDataWillOverwriteCurrentStatus() {
    RealtimeDatabase* database = RealtimeDatabase::Current();
    if (!database) {
        engine::log::Error("redeem codes: no realtime database");
        return;
    }
    // The whole root is replaced: codes that exist only in the database are lost, and the quotas
    // of authored codes return to their full authored values, however many redemptions had been
    // spent.
    Json root = AuthoredCodes().ToJson();
    stringJson = root.dump();
    database->Write(db, root, [path = db](Status status) {
        if (status == Status::Success)
            engine::log::Info("redeem codes: {} written whole", path);
        else
            engine::log::Error("redeem codes: writing {} failed: {}", path,
                               engine::online::StatusName(status));
    });
}

void RedeemCodeManager::Update_AddRedeemCodeData() {
    RealtimeDatabase* database = RealtimeDatabase::Current();
    if (!database) {
        engine::log::Error("redeem codes: no realtime database");
        return;
    }
    const RedeemCodeIDList authored = AuthoredCodes();
    engine::Ref<RedeemCodeManager> self(this);
    // Filled by the update and read by the completion, so `stringJson` shows the text of the root
    // that was written and changes only after a commit.
    auto written = std::make_shared<std::string>();
    // Read, check and append in one transaction, so that nothing stored meanwhile is lost.
    database->RunTransaction(
        db,
        [authored, written](const Json& current) -> std::optional<Json> {
            // A root that is not an object counts as empty. Otherwise the copy keeps its other
            // keys, and only "ids" is replaced below.
            Json root = current.is_object() ? current : Json::object();
            // A list with a gap reads as an object of its numbered entries, in the order of their numbers.
            Json ids = Json::array();
            if (root.contains("ids") && (root["ids"].is_array() || root["ids"].is_object()))
                for (const Json& stored : root["ids"]) ids.push_back(stored);
            // Each authored entry is compared with the stored codes and with the authored ones
            // appended before it, because `ids` grows inside this loop. Two authored assets with
            // the same code therefore also abandon the whole append.
            for (const RedeemCodeIDs& entry : authored.ids) {
                for (const Json& stored : ids)
                    if (stored.is_object() && stored.value("codeId", Json()) == Json(entry.codeId)) {
                        engine::log::Error(
                            "redeem codes: the code \"{}\" of the content is in the database already; "
                            "nothing "
                            "was written",
                            entry.codeId);
                        return std::nullopt;
                    }
                ids.push_back(entry.ToJson());
            }
            // The list is written back as a plain array, which closes any gaps: entries numbered 0
            // and 2 become 0 and 1, with the new codes from 2 on.
            root["ids"] = ids;
            *written = root.dump();
            return root;
        },
        [self, written](Status status, bool committed, const Json&) {
            if (status != Status::Success) {
                engine::log::Warn("Gagal Get DATABASE!!! ({})", engine::online::StatusName(status));
                return;
            }
            // The update has already logged the duplicate that made it give up, so nothing more is
            // reported here.
            if (!committed) return;
            if (RedeemCodeManager* manager = self.Get()) manager->stringJson = *written;
            engine::log::Info("redeem codes: content codes appended");
        });
}

}  // namespace TamrokCode
