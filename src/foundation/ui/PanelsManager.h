#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/core/TRSingleton.h"
#include "foundation/core/economy/Currency.h"
#include "foundation/data/RewardData.h"
#include "foundation/ui/PanelBase.h"
#include "foundation/ui/Panel_BuyDirectSingleItem.h"
#include "foundation/ui/Panel_RewardList.h"
#include "foundation/ui/PopUp_ConfirmationYesNo.h"
#include "foundation/ui/PopUp_RewardCard.h"

namespace TamrokCode {

/// Opens panels from their templates, keeps the list of open ones and holds the "UI" input while
/// any is open; 0.2 s after the last closes (and no dialogue runs) the input returns to play.
class PanelsManager : public TRSingleton<PanelsManager> {
public:
    static void Describe(engine::Schema<PanelsManager>& schema);
    /// The "UI/Back" action (Escape) closes the panel opened last.
    void OnUpdate(float dt) override;

    /// A new panel from `panelTemplate` under `parentPanels`, registered on return; nullptr without
    /// a template.
    PanelBase* OpenPanel(const engine::Ref<PanelBase>& panelTemplate);
    PopUp_ConfirmationYesNo* OpenPanelConfirmationYesNo(const std::string& titleConfirmation,
                                                        const std::string& detailConfirmation,
                                                        std::function<void(bool)> OnConfirmed);
    Panel_RewardList* OpenPopUpReward(const std::vector<RewardData>& rewards);
    PopUp_RewardCard* OpenPopUpReward(const RewardData& reward);
    PopUp_RewardCard* OpenPopUpReward(const ItemData* item, int amount);
    PopUp_RewardCard* OpenPopUpReward(Currency currency);
    /// The pay-once panel; the caller calls its Set.
    Panel_BuyDirectSingleItem* OpenPanelBuySingelItem();
    PanelBase* OpenPanelQuest();
    PanelBase* OpenPanelAchievement();
    /// From then on, any quest completing closes every open panel, and an achievement completing opens
    /// its pop-up, which claims it.
    void OnStart() override;

    void AddPanelOpen(PanelBase& panel);
    /// Unregisters `panel` when it is listed, then re-checks the input 0.2 s later.
    void ClosePanel(PanelBase& panel);
    bool IsAnyPanelActive() const { return !panelStored.empty(); }
    const std::vector<engine::Ref<PanelBase>>& OpenPanels() const { return panelStored; }

    engine::Ref<engine::SceneObject> parentPanels;
    engine::Ref<PopUp_RewardCard> panelPopUpSingleReward;
    engine::Ref<Panel_RewardList> panelRewardList;
    engine::Ref<Panel_BuyDirectSingleItem> panel_BuyDirectSingleItem;
    engine::Ref<PopUp_ConfirmationYesNo> panel_ConfirmationYesNo;
    engine::Ref<PanelBase> panelQuest;
    engine::Ref<PanelBase> panelAchievement;
    engine::Ref<PanelBase> panelAchievementCompleted;

private:
    engine::SceneObject& Spawn(const engine::SceneObject& source);
    template <typename T>
    T* SpawnAs(const engine::Ref<T>& source);
    engine::Routine ReCheckInputPlayerCharacter();

    // Scene-bound forms of the open operations.
    void AskYesNo(const std::string& title, const std::string& detail);
    void OpenPopUpRewardItem(const std::string& itemID, int amount);
    void OpenPopUpRewardCurrency(CURRENCY_TYPE type, int amount);
    /// The pay-once panel for `itemID` at `price` TR, granting nothing itself.
    void OpenBuySingleItemFor(const std::string& itemID, int price);
    /// `rewards` lists "itemID:count" or "TR:amount" / "DIAMOND:amount", separated by commas.
    void OpenPopUpRewardList(const std::string& rewards);
    int OpenCount() const { return static_cast<int>(panelStored.size()); }

    std::vector<engine::Ref<PanelBase>> panelStored;
    engine::Subscription questCompleted_;
    engine::Subscription achievementCompleted_;
};

}  // namespace TamrokCode
