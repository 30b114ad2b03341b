#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/EventSlot.h"
#include "engine/ui/UiButton.h"
#include "foundation/ui/PanelBase.h"

namespace TamrokCode {

class Btn_ChangeableItem;
class Interactable_TokoBunga;
class ItemData;
class TokoBungaManager;
class UIItemCard;
class UIShopItemTokoBunga;

/// The stall panel: a row per shelf with its stock, price and Sell button, the front customer's order
/// with a Reject button, a Restock button and the stall's skin picker. Closing it walks the player out
/// from behind the counter.
class Panel_TokoBunga : public PanelBase {
public:
    static void Describe(engine::Schema<Panel_TokoBunga>& schema);
    void OnCreate() override;
    void OnDisable() override;

    /// Fills and wires the panel; called right after it was opened.
    void Set();
    /// Sends the front customer home; without one, "Belum ada customer!".
    void RejectCustomer();
    void OpenRestockPanel();

    engine::Ref<TokoBungaManager> manager;
    /// Rows placed in the layout; further shelves get copies of the first under its parent.
    std::vector<engine::Ref<UIShopItemTokoBunga>> defaultUIShopItemBunga;
    engine::Ref<engine::SceneObject> parentInfoItemOrder;
    engine::Ref<UIItemCard> itemCardInfoItemOrder;
    engine::Ref<engine::ui::UiButton> btnRejectCustomer;
    engine::Ref<Interactable_TokoBunga> currentTokoBunga;
    engine::Ref<Btn_ChangeableItem> btnSkinTokoBunga;
    std::vector<engine::Ref<UIShopItemTokoBunga>> uiShopItems;
    /// One of the two after every stock change.
    engine::EventSlot<> OnAllStockEmpty;
    engine::EventSlot<> OnStockNotEmpty;

private:
    void StockChanged();
    void AntrianRefreshed();
    void HideOrder();
    void ShowSkin();
    void SkinPicked(const ItemData* picked);

    engine::Subscriptions rowsSold_;
    engine::Subscription skinPicked_;
    engine::Subscription stockChanged_;
    engine::Subscription antrianRefreshed_;
    bool cashierLeft_ = false;
};

}  // namespace TamrokCode
