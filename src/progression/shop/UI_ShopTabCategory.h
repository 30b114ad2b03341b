#pragma once

#include "engine/scene/Asset.h"
#include "foundation/data/NPCProfileSO.h"
#include "foundation/data/ShopData.h"

namespace TamrokCode {

class PanelsManager;
class Panel_Shop;

/// The row of shop tabs: each closes the shop shown and opens another through the panels manager.
class UI_ShopTabCategory : public engine::Component {
public:
    static void Describe(engine::Schema<UI_ShopTabCategory>& schema);
    void OnStart() override;

    void CloseCurrentShop();
    void Shop_TR();
    void Shop_SkinCharacter();
    void Shop_Store();
    /// The grave-skin shop with `shop`, kept by `npc`, or by the shown shop's keeper when none is named.
    void OpenShopSkinKuburan(engine::AssetRef<ShopData> shop, engine::AssetRef<NPCProfileSO> npc);
    void OpenShopSkinPallbearer(engine::AssetRef<ShopData> shop, engine::AssetRef<NPCProfileSO> npc);
    void OpenShopBursaPegawai();

    engine::Ref<PanelsManager> panelsManager;
    /// The shop panel's object, closed by each tab.
    engine::Ref<engine::SceneObject> parentShop;
    engine::Ref<Panel_Shop> currentPanelShop;

private:
    const NPCProfileSO* CurrentKeeper() const;
};

}  // namespace TamrokCode
