#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/core/economy/Currency.h"
#include "foundation/data/RewardData.h"

namespace TamrokCode {
class NPCProfileSO;
class ShopData;
}  // namespace TamrokCode

namespace TamrokCode {

/// The static door to the pop-ups: the yes/no question, the shops and the reward cards. Without a
/// panels manager in the scene nothing is shown.
class TRPopUp {
public:
    static void OpenPanelConfirmationYesNo(const std::string& titleConfirmation,
                                           const std::string& detailConfirmation,
                                           std::function<void(bool)> OnConfirmed);
    static void OpenPanelShop(const ShopData* shopData, const NPCProfileSO* npcProfile);
    static void OpenPanelShopSkinKuburan(const ShopData* shopData, const NPCProfileSO* npcProfile);
    static void OpenPanelShopSkinPallbearer(const ShopData* shopData, const NPCProfileSO* npcProfile);
    static void PopUpReward(const ItemData* item, int amount);
    static void PopUpReward(Currency currency);
    static void PopUpReward(const RewardData& reward);
    static void PopUpReward(const std::vector<RewardData>& rewards);
};

}  // namespace TamrokCode
