#pragma once

#include <string>
#include <vector>

#include "foundation/data/RewardData.h"

namespace TamrokCode {

class ItemData;

/// Hands out rewards: money and items. Every grant checks first that its items fit into the
/// inventory; when they do not, the player is told "Inventory Full!" and nothing is granted.
class RewardClass {
public:
    /// Gives `amount` of `item`; true when it was added. `isShowPopUp` asks for the reward card of the
    /// panels.
    static bool GetItem(const ItemData* item, int amount, bool isShowPopUp);
    /// Grants every entry in order, then plays the reward sound; true when all were granted.
    static bool GetReward(const std::vector<RewardData>& rewards);
    /// Grants one entry; with `isShowPopUp` the reward sound plays once it has been granted.
    static bool GetReward(const RewardData& reward, bool isShowPopUp);
    /// Whether every item of `rewards` fits into the inventory; money always does.
    static bool HasRoomFor(const std::vector<RewardData>& rewards);

    /// The money amount of a money reward, else the item count.
    static int GetRewardAmount(const RewardData& reward);
    /// The money text of a money reward, the item's name of an item reward, else empty.
    static std::string GetRewardName(const RewardData& reward);
    /// The icon glyph of the reward: its currency's, or its item's; empty for no reward.
    static std::string GetRewardIcon(const RewardData& reward);
    /// The theme style that colours that glyph.
    static std::string GetRewardIconStyle(const RewardData& reward);

private:
    static bool Grant(const RewardData& reward, bool logsOutcome);
    static bool RefuseWhenFull(const std::vector<RewardData>& rewards);
};

}  // namespace TamrokCode
