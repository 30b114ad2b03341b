/*
 * Forwards button operations to TRSave and PanelsManager. The open methods fetch the manager at
 * the moment of the call and do not go through panelManager, which OnStart fills. The wardrobe is
 * refused here while something else is going on, and the two registry panels are skipped without a
 * KuburanManager; the other methods pass the request on unconditionally.
 */
#include "foundation/ui/PanelOpener.h"

#include "foundation/core/TRSave.h"
#include "foundation/core/player/PlayerManager.h"
#include "foundation/ui/PanelsManager.h"
#include "graveyard/registry/KuburanManager.h"

namespace TamrokCode {

void PanelOpener::Describe(engine::Schema<PanelOpener>& schema) {
    schema.Operation("SaveAllManual", &PanelOpener::SaveAllManual)
        .Operation("OpenSetting", &PanelOpener::OpenSetting)
        .Operation("OpenQuest", &PanelOpener::OpenQuest)
        .Operation("OpenAchievement", &PanelOpener::OpenAchievement)
        .Operation("OpenRedeemCode", &PanelOpener::OpenRedeemCode)
        .Operation("OpenPanelPenerimaanTamu", &PanelOpener::OpenPanelPenerimaanTamu)
        .Operation("OpenPanelGraveLedger", &PanelOpener::OpenPanelGraveLedger)
        .Operation("OpenInventory", &PanelOpener::OpenInventory)
        .Operation("OpenChangeSkin", &PanelOpener::OpenChangeSkin)
        .Operation("OpenShop", &PanelOpener::OpenShop)
        .Operation("OpenShopStore", &PanelOpener::OpenShopStore);
}

void PanelOpener::OnStart() {
    panelManager = engine::Ref<PanelsManager>(&PanelsManager::Instance());
}

void PanelOpener::SaveAllManual() {
    TRSave::SaveAllByButton();
}

void PanelOpener::OpenSetting() {
    // This method makes no test of its own, so the rule against opening over another panel has to
    // be kept by OpenPanelSetting.
    PanelsManager::Instance().OpenPanelSetting();
}

void PanelOpener::OpenQuest() {
    PanelsManager::Instance().OpenPanelQuest();
}

void PanelOpener::OpenAchievement() {
    PanelsManager::Instance().OpenPanelAchievement();
}

void PanelOpener::OpenRedeemCode() {
    PanelsManager::Instance().OpenPanelRedeemCode();
}

void PanelOpener::OpenPanelPenerimaanTamu() {
    // The template is a field of the registry, so without a KuburanManager there is nothing to
    // open and the call does nothing.
    if (const KuburanManager* registry = KuburanManager::TryGetInstance())
        PanelsManager::Instance().OpenPanel(registry->panelPenerimaanTamu);
}

void PanelOpener::OpenPanelGraveLedger() {
    if (const KuburanManager* registry = KuburanManager::TryGetInstance())
        PanelsManager::Instance().OpenPanel(registry->panelGraveLedger);
}

void PanelOpener::OpenInventory() {
    PanelsManager::Instance().OpenPanelInventory();
}

void PanelOpener::OpenChangeSkin() {
    // Its key works everywhere: the wardrobe does not open over a panel or a dialogue.
    PanelsManager& panels = PanelsManager::Instance();
    const Player::PlayerManager* hub = Player::PlayerManager::instance().Get();
    // A missing player manager counts as no dialogue: with no panel active and hub null, the
    // wardrobe opens. The null test must come before anyDialogActive, which is read through the
    // pointer.
    if (panels.IsAnyPanelActive() || (hub && hub->anyDialogActive)) return;
    panels.OpenPanelEquipSkin();
}

void PanelOpener::OpenShop(engine::AssetRef<ShopData> shopData, engine::AssetRef<NPCProfileSO> npcData) {
    // OpenPanelShop receives plain pointers, and the references are not tested here for being set.
    PanelsManager::Instance().OpenPanelShop(shopData.Get(), npcData.Get());
}

void PanelOpener::OpenShopStore() {
    PanelsManager::Instance().OpenPanelShopHUD_Store();
}

}  // namespace TamrokCode
