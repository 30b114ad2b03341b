/*
 * Switches between shops from the tab buttons. Each tab hides the shop on show and then asks the
 * panels manager to open the next one. The two skin tabs that take a shop and a keeper as
 * arguments also settle which keeper goes along, falling back to the one of the current panel.
 */
#include "progression/shop/UI_ShopTabCategory.h"

#include "engine/scene/SceneObject.h"
#include "foundation/ui/PanelsManager.h"
#include "progression/shop/Panel_Shop.h"

namespace TamrokCode {

void UI_ShopTabCategory::Describe(engine::Schema<UI_ShopTabCategory>& schema) {
    using Self = UI_ShopTabCategory;
    schema.Field("parentShop", &Self::parentShop)
        .Field("currentPanelShop", &Self::currentPanelShop)
        .Operation("CloseCurrentShop", &Self::CloseCurrentShop)
        .Operation("Shop_TR", &Self::Shop_TR)
        .Operation("Shop_SkinCharacter", &Self::Shop_SkinCharacter)
        .Operation("Shop_Store", &Self::Shop_Store)
        .Operation("OpenShopSkinKuburan", &Self::OpenShopSkinKuburan)
        .Operation("OpenShopSkinPallbearer", &Self::OpenShopSkinPallbearer)
        .Operation("OpenShopBursaPegawai", &Self::OpenShopBursaPegawai);
}

void UI_ShopTabCategory::OnStart() {
    panelsManager = engine::Ref<PanelsManager>(&PanelsManager::Instance());
}

void UI_ShopTabCategory::CloseCurrentShop() {
    // Only switches the object off, so it can be shown again; a missing or already hidden shop is
    // left alone.
    if (engine::SceneObject* shop = parentShop.Get(); shop && shop->ActiveSelf()) shop->SetActive(false);
}

void UI_ShopTabCategory::Shop_TR() {
    CloseCurrentShop();
    PanelsManager::Instance().OpenPanelShopHUD_TR();
}

void UI_ShopTabCategory::Shop_SkinCharacter() {
    CloseCurrentShop();
    PanelsManager::Instance().OpenPanelShopHUD_Skin();
}

void UI_ShopTabCategory::Shop_Store() {
    CloseCurrentShop();
    PanelsManager::Instance().OpenPanelShopHUD_Store();
}

void UI_ShopTabCategory::OpenShopSkinKuburan(engine::AssetRef<ShopData> shop,
                                             engine::AssetRef<NPCProfileSO> npc) {
    // The keeper is settled before the current shop is hidden, so the choice does not depend on
    // what hiding does to that panel. A keeper passed in wins over the current one.
    const NPCProfileSO* keeper = npc ? npc.Get() : CurrentKeeper();
    CloseCurrentShop();
    PanelsManager::Instance().OpenPanelShopSkinKuburan(shop.Get(), keeper);
}

void UI_ShopTabCategory::OpenShopSkinPallbearer(engine::AssetRef<ShopData> shop,
                                                engine::AssetRef<NPCProfileSO> npc) {
    // Same order as in OpenShopSkinKuburan: first the keeper, then the hiding.
    const NPCProfileSO* keeper = npc ? npc.Get() : CurrentKeeper();
    CloseCurrentShop();
    PanelsManager::Instance().OpenPanelShopSkinPallbearer(shop.Get(), keeper);
}

const NPCProfileSO* UI_ShopTabCategory::CurrentKeeper() const {
    const Panel_Shop* current = currentPanelShop.Get();
    // Null when no panel is set or the panel has no keeper, and the skin tabs pass that null on to
    // the manager.
    return current ? current->currentNPCProfile.Get() : nullptr;
}

void UI_ShopTabCategory::OpenShopBursaPegawai() {
    CloseCurrentShop();
    PanelsManager::Instance().OpenPanelShopBursaPegawai();
}

}  // namespace TamrokCode
