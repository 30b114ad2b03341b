/*
 * Forwards static pop-up calls to the current PanelsManager, so callers need no reference to it.
 * Each function looks the manager up anew through Manager and does nothing when there is none. The
 * opened panel or card is not handed back.
 */
#include "foundation/ui/TRPopUp.h"

#include "engine/core/Log.h"
#include "foundation/ui/PanelsManager.h"

namespace TamrokCode {

namespace {
// Looked up on each call and not cached, so a manager that appears or goes away between calls is
// noticed. Its absence is logged as information, not as an error.
PanelsManager* Manager() {
    PanelsManager* manager = PanelsManager::TryGetInstance();
    if (!manager) engine::log::Info("no panels manager in the scene: the pop-up is not shown");
    return manager;
}
}  // namespace

// Without a manager OnConfirmed is dropped uncalled, so no answer, not even a "no", reaches the
// caller.
void TRPopUp::OpenPanelConfirmationYesNo(const std::string& titleConfirmation,
                                         const std::string& detailConfirmation,
                                         std::function<void(bool)> OnConfirmed) {
    if (PanelsManager* manager = Manager())
        manager->OpenPanelConfirmationYesNo(titleConfirmation, detailConfirmation, std::move(OnConfirmed));
}

void TRPopUp::OpenPanelShop(const ShopData* shopData, const NPCProfileSO* npcProfile) {
    if (PanelsManager* manager = Manager()) manager->OpenPanelShop(shopData, npcProfile);
}

void TRPopUp::OpenPanelShopSkinKuburan(const ShopData* shopData, const NPCProfileSO* npcProfile) {
    if (PanelsManager* manager = Manager()) manager->OpenPanelShopSkinKuburan(shopData, npcProfile);
}

void TRPopUp::OpenPanelShopSkinPallbearer(const ShopData* shopData, const NPCProfileSO* npcProfile) {
    if (PanelsManager* manager = Manager()) manager->OpenPanelShopSkinPallbearer(shopData, npcProfile);
}

void TRPopUp::PopUpReward(const ItemData* item, int amount) {
    if (PanelsManager* manager = Manager()) manager->OpenPopUpReward(item, amount);
}

void TRPopUp::PopUpReward(Currency currency) {
    if (PanelsManager* manager = Manager()) manager->OpenPopUpReward(currency);
}

void TRPopUp::PopUpReward(const RewardData& reward) {
    if (PanelsManager* manager = Manager()) manager->OpenPopUpReward(reward);
}

// Opens the one list panel for all the rewards, while the other overloads show a separate card.
void TRPopUp::PopUpReward(const std::vector<RewardData>& rewards) {
    if (PanelsManager* manager = Manager()) manager->OpenPopUpReward(rewards);
}

}  // namespace TamrokCode
