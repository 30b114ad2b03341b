#pragma once

#include "foundation/ui/PanelsManager.h"

namespace TamrokCode {

/// The operations the heads-up display's and menus' buttons call to open panels and save.
class PanelOpener : public engine::Component {
public:
    static void Describe(engine::Schema<PanelOpener>& schema);
    void OnStart() override;

    /// A forced save.
    void SaveAllManual();
    /// The settings; nothing while another panel is open.
    void OpenSetting();
    void OpenQuest();
    void OpenAchievement();
    void OpenInventory();
    /// The wardrobe; nothing while a panel is open or a dialogue runs.
    void OpenChangeSkin();
    void OpenShop(engine::AssetRef<ShopData> shopData, engine::AssetRef<NPCProfileSO> npcData);
    /// The general store (B).
    void OpenShopStore();
    void OpenRedeemCode();
    /// The reception panel, from the graveyard registry's template; it follows the head of the queue.
    void OpenPanelPenerimaanTamu();
    /// The grave ledger, from the graveyard registry's template.
    void OpenPanelGraveLedger();

    engine::Ref<PanelsManager> panelManager;
};

}  // namespace TamrokCode
