/*
 * Grants money and item rewards and supplies the icon, amount and name used to present them. The
 * GetReward overloads first test whether the items fit, then pass entries to Grant, which pays
 * currency or adds the item through PlayerInventory. The pop-up and sound follow a successful
 * grant, so a refused reward is not announced as received. The presentation helpers read the
 * reward and change nothing.
 */
#include "foundation/core/economy/RewardClass.h"

#include "engine/core/Log.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/economy/CurrencyClass.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "foundation/core/economy/StringFormatClass.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/core/feedback/SfxManager.h"
#include "foundation/core/feedback/TRIcon.h"
#include "foundation/ui/TRPopUp.h"

namespace TamrokCode {

bool RewardClass::HasRoomFor(const std::vector<RewardData>& rewards) {
    // Missing items are passed on as null, which PlayerInventory::HasRoomFor skips; such an entry
    // fails later in Grant.
    std::vector<const ItemData*> items;
    for (const RewardData& reward : rewards)
        if (reward.isItem()) items.push_back(reward.itemReward.Get());
    return PlayerInventory::HasRoomFor(items);
}

// Returns true when the reward is refused, and has then already told the player, so callers just
// return.
bool RewardClass::RefuseWhenFull(const std::vector<RewardData>& rewards) {
    if (HasRoomFor(rewards)) return false;
    TRNotification::ShowNotification(UIText("Inventory Full!"), NOTIF_TYPE::BASIC);
    return true;
}

bool RewardClass::Grant(const RewardData& reward, bool logsOutcome) {
    switch (reward.rewardType) {
        case REWARD_TYPE::ITEM: {
            const ItemData* item = reward.itemReward.Get();
            // The name is settled before adding because a null item has none to log; AddItem then
            // rejects the null and the grant reports false.
            const std::string name = item ? item->GetName() : std::string("(no item)");
            engine::log::Debug("item: {}", name);
            const bool added = PlayerInventory::AddItem(item, reward.amount);
            if (logsOutcome) engine::log::Debug("{} Get Reward Item: {}", added ? "Success" : "Gagal", name);
            return added;
        }
        case REWARD_TYPE::CURRENCY:
            CurrencyClass::AddCurrency(reward.currencyReward);
            return true;
    }
    // Reached for a reward type that is neither of the two cases, which grants nothing.
    return false;
}

bool RewardClass::GetItem(const ItemData* item, int amount, bool isShowPopUp) {
    // There is no room test at this point: the inventory itself refuses a new item when its slots
    // are taken, and the pop-up is then skipped.
    const bool added = PlayerInventory::AddItem(item, amount);
    if (added && isShowPopUp) TRPopUp::PopUpReward(item, amount);
    return added;
}

bool RewardClass::GetReward(const std::vector<RewardData>& rewards) {
    // The list is tested as a whole before the first grant. With one free slot and two different
    // new items, neither is given.
    if (RefuseWhenFull(rewards)) return false;
    std::vector<RewardData> granted;
    for (const RewardData& reward : rewards)
        if (Grant(reward, true)) granted.push_back(reward);
    // Only what was granted is shown as received.
    if (!granted.empty()) {
        TRPopUp::PopUpReward(granted);
        TRSFX::PlaySFXReward();
    }
    // An entry can still fail after the room test, for example with a count of 0. The result is
    // then false although the other entries were handed out. An empty list returns true without a
    // pop-up or sound.
    return granted.size() == rewards.size();
}

bool RewardClass::GetReward(const RewardData& reward, bool isShowPopUp) {
    if (RefuseWhenFull({reward})) return false;
    const bool granted = Grant(reward, false);
    if (granted && isShowPopUp) {
        TRPopUp::PopUpReward(reward);
        TRSFX::PlaySFXReward();
    }
    return granted;
}

std::string RewardClass::GetRewardIcon(const RewardData& reward) {
    if (reward.isCurrency()) return TRIcon::GetCurrencyIcon(reward.currencyReward);
    if (reward.isItem() && reward.itemReward) return TRIcon::GetItemIcon(*reward.itemReward);
    return {};
}

std::string RewardClass::GetRewardIconStyle(const RewardData& reward) {
    return reward.isCurrency() ? TRIcon::GetCurrencyIconStyle(reward.currencyReward) : "icon";
}

int RewardClass::GetRewardAmount(const RewardData& reward) {
    return reward.isCurrency() ? reward.currencyReward.amount : reward.amount;
}

std::string RewardClass::GetRewardName(const RewardData& reward) {
    switch (reward.rewardType) {
        case REWARD_TYPE::CURRENCY:
            return StringFormatClass::GetCurrencyString(reward.currencyReward);
        case REWARD_TYPE::ITEM:
            return reward.itemReward ? reward.itemReward->GetName() : std::string();
    }
    return {};
}

}  // namespace TamrokCode
