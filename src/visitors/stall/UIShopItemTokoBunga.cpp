/*
 * Shows one shelf as a row in the stall panel and passes its Sell button on to the manager. The
 * row stores only a shelf index and looks the shelf up in the manager's list whenever it needs it.
 * `Set` must run first, as it picks the manager, fills the card and price and subscribes to the
 * button and to stock changes. After that, stock events drive `Refresh`.
 */
#include "visitors/stall/UIShopItemTokoBunga.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "foundation/data/ItemData.h"
#include "foundation/ui/UICurrencyItem.h"
#include "foundation/ui/UIItemCard.h"
#include "visitors/stall/Panel_TokoBunga.h"
#include "visitors/stall/TokoBungaManager.h"

namespace TamrokCode {

void UIShopItemTokoBunga::Describe(engine::Schema<UIShopItemTokoBunga>& schema) {
    schema.Field("manager", &UIShopItemTokoBunga::manager)
        .Field("panel", &UIShopItemTokoBunga::panel)
        .Field("itemCard", &UIShopItemTokoBunga::itemCard)
        .Field("priceBunga", &UIShopItemTokoBunga::priceBunga)
        .Field("textStockBunga", &UIShopItemTokoBunga::textStockBunga)
        .Field("btnSell", &UIShopItemTokoBunga::btnSell)
        .Operation("Sell", &UIShopItemTokoBunga::Sell);
}

ShopItemTokoBunga* UIShopItemTokoBunga::CurrentShopItem() const {
    TokoBungaManager* shop = manager.Get();
    // The index is checked on each call because the list can shrink or be rebuilt, and -1 marks a
    // row not yet set.
    if (!shop || shelfIndex_ < 0 || shelfIndex_ >= static_cast<int>(shop->statusStockBunga.size()))
        return nullptr;
    return &shop->statusStockBunga[shelfIndex_];
}

void UIShopItemTokoBunga::Set(int shelfIndex, engine::Ref<Panel_TokoBunga> owner) {
    panel = owner;
    shelfIndex_ = shelfIndex;
    manager = TokoBungaManager::Current();
    // The panel's own manager, when it has one, takes precedence over the current singleton.
    if (const Panel_TokoBunga* live = owner.Get(); live && live->manager) manager = live->manager;
    const ShopItemTokoBunga* shelf = CurrentShopItem();
    const ItemData_Bunga* flower = shelf ? shelf->itemData() : nullptr;
    if (UIItemCard* card = itemCard.Get()) card->Set(flower);
    if (UICurrencyItem* price = priceBunga.Get(); price && flower) price->SetUI(flower->sellingPrice);
    if (engine::ui::UiButton* sell = btnSell.Get())
        sellClicked_ = sell->OnClick.Subscribe([this] { Sell(); });
    if (TokoBungaManager* shop = manager.Get())
        stockChanged_ = shop->OnAnyStockChanges.Subscribe([this] { Refresh(); });
    Refresh();
}

void UIShopItemTokoBunga::Refresh() {
    const ShopItemTokoBunga* shelf = CurrentShopItem();
    const int stock = shelf ? shelf->currentStockAmount : 0;
    // Reads like "3/10", or "0/0" when the row has no shelf.
    if (engine::ui::UiLabel* text = textStockBunga.Get())
        text->SetText(fmt::format("{}/{}", stock, shelf ? shelf->Capacity() : 0));
    // Only stock decides this. A click without a waiting customer still reaches the manager, which
    // refuses it.
    if (engine::ui::UiButton* sell = btnSell.Get()) sell->SetInteractable(stock > 0);
}

void UIShopItemTokoBunga::Sell() {
    TokoBungaManager* shop = manager.Get();
    const ShopItemTokoBunga* shelf = CurrentShopItem();
    if (!shop || !shelf) return;
    bool isSuccess = false;
    // The label needs no update here: a successful sale raises `OnAnyStockChanges`, which calls
    // `Refresh` before `OnSell` goes out.
    shop->SellBunga(shelf->itemData(), isSuccess, 1);
    if (isSuccess) OnSell.Raise();
}

}  // namespace TamrokCode
