/*
 * Shows one item with its price, takes the payment and leaves the grant to the caller's callback.
 * Set arms the button; a successful payment runs the callback and closes the panel, and closing
 * reaches OnDisable, which disarms both.
 */
#include "foundation/ui/Panel_BuyDirectSingleItem.h"

#include <utility>

#include "foundation/core/economy/TransactionClass.h"
#include "foundation/ui/Btn_Purchase.h"
#include "foundation/ui/UIItemCard.h"

namespace TamrokCode {

void Panel_BuyDirectSingleItem::Describe(engine::Schema<Panel_BuyDirectSingleItem>& schema) {
    schema.Base<PanelBase>()
        .Field("itemCard", &Panel_BuyDirectSingleItem::itemCard)
        .Field("btnPurchase", &Panel_BuyDirectSingleItem::btnPurchase);
}

void Panel_BuyDirectSingleItem::Set(const ItemData* itemData, Currency costOverride,
                                    std::function<void()> onBought) {
    OnBought = std::move(onBought);
    if (UIItemCard* card = itemCard.Get()) card->Set(itemData);
    if (Btn_Purchase* button = btnPurchase.Get()) {
        button->SetCost(costOverride);
        purchase_ =
            button->OnClickPurchase.Subscribe([this](Currency cost) { BtnCost_OnButtonBuyClicked(cost); });
    }
}

void Panel_BuyDirectSingleItem::BtnCost_OnButtonBuyClicked(Currency cost) {
    if (!TransactionClass::BuyDirectConfirmation(cost)) return;
    // The callback is moved out before it runs, so a callback that closes this panel cannot have
    // its own function destroyed by OnDisable, nor be run a second time.
    if (auto bought = std::exchange(OnBought, nullptr)) bought();
    ClosePanel();
}

void Panel_BuyDirectSingleItem::OnDisable() {
    PanelBase::OnDisable();
    purchase_.Reset();
    OnBought = nullptr;
}

}  // namespace TamrokCode
