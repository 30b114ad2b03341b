#pragma once

#include "engine/scene/Asset.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "foundation/data/ShopItemDataSO.h"
#include "foundation/ui/Btn_Base.h"
#include "foundation/ui/UIItemCard.h"

namespace TamrokCode {

class Panel_Shop;

/// One entry of a shop: the item's card and price. A bundle is bought at once; a single item opens
/// the quantity cart. An entry that can be owned only once is covered and cannot be clicked while
/// it is owned.
class Btn_ShopItem : public Btn_Base {
public:
    static void Describe(engine::Schema<Btn_ShopItem>& schema);
    void OnEnable() override;
    void OnDestroy() override;
    void OnClickAdditionFunction() override;

    void Set(const ShopItemDataSO* entry, Panel_Shop* panel);
    void SetCost(Currency cost);
    /// For entries sold once: covered and not clickable while owned; follows ownership from then on.
    void CheckIfCannotBuyMore();
    /// Character skins, workers and vehicles: one is granted whatever the amount or one is all a keeper
    /// can use, so one is sold at a time and owning it is enough.
    static bool IsSoldOneAtATime(const ItemData* item);
    /// Whether the player owns the item of an entry sold once.
    static bool IsOwned(const ItemData* item);

    engine::Ref<engine::ui::UiButton> btnBuy;
    engine::Ref<UIItemCard> uiItemCard;
    engine::Ref<engine::ui::UiIcon> imgIconCurrency;
    engine::Ref<engine::ui::UiLabel> textCost;
    engine::Ref<engine::SceneObject> alreadyOwnedCover;
    bool isCanBuyOnlyOne = false;
    engine::AssetRef<ShopItemDataSO> shopItem;
    engine::Ref<Panel_Shop> panelShop;
    /// A button placed by hand with its entry and panel, filled when enabled.
    bool isManualSet = false;
    engine::AssetRef<ShopItemDataSO> shopItemData;
    engine::Ref<Panel_Shop> panel_Shop;
    bool isSubsToInvent = false;

private:
    bool CanBuyOnlyOne() const;
    bool ShownOwned() const;

    engine::Subscription ownChanged_;
};

}  // namespace TamrokCode
