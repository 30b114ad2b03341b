#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Asset.h"
#include "engine/ui/UiLabel.h"
#include "foundation/data/NPCProfileSO.h"
#include "foundation/data/ShopData.h"
#include "foundation/ui/PanelBase.h"

namespace TamrokCode {

class Btn_ShopItem;

/// A shop (B and the shop tabs): one shop list as a grid of entry buttons in the list's order, with
/// the shopkeeper whose dialogue runs in the quantity cart.
class Panel_Shop : public PanelBase {
public:
    static void Describe(engine::Schema<Panel_Shop>& schema);
    /// Hides the default buttons until the panel is filled.
    void OnCreate() override;
    void OnDestroy() override;

    /// Shows `shop` with its title; `npc` is the shopkeeper of the cart.
    void Set(const ShopData* shop, const NPCProfileSO* npc);
    /// One button per entry, sorted: the default buttons first, then new ones beside the first.
    void GenerateItemShop(const std::vector<const ShopItemDataSO*>& entries);
    /// A stable sort by the entry item's name or by its price amount, whatever the currency.
    static std::vector<const ShopItemDataSO*> SortItems(std::vector<const ShopItemDataSO*> entries,
                                                        ShopData::SORT_TYPE sortType, bool isPlayingMobile);
    void UnSubBtns();
    void BtnShopItem_OnButtonClicked();

    engine::Ref<engine::ui::UiLabel> textShopTitle;
    engine::Ref<Btn_ShopItem> templateButtonShopItem;
    std::vector<engine::Ref<Btn_ShopItem>> defaultButtonShopItem;
    engine::AssetRef<ShopData> currentShopData;
    engine::AssetRef<NPCProfileSO> currentNPCProfile;
    std::vector<engine::Ref<Btn_ShopItem>> btns;
    /// Shown while the shop lists nothing.
    engine::Ref<engine::SceneObject> emptyNotice;

private:
    int EntryCount() const;

    engine::Subscriptions buttonClicks_;
};

}  // namespace TamrokCode
