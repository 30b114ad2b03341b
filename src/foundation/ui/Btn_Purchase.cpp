/*
 * Keeps a price together with its label and sends that price out when Btn_Base handles a click.
 */
#include "foundation/ui/Btn_Purchase.h"

#include "foundation/ui/UICurrencyItem.h"

namespace TamrokCode {

void Btn_Purchase::Describe(engine::Schema<Btn_Purchase>& schema) {
    schema.Base<Btn_Base>()
        .Field("uICurrencyItem", &Btn_Purchase::uICurrencyItem)
        .Field("cost", &Btn_Purchase::cost)
        .Operation("SetClickable", &Btn_Purchase::SetClickable);
}

void Btn_Purchase::OnStart() {
    // The base call subscribes to the button; without it a press would not reach OnClickPurchase.
    Btn_Base::OnStart();
    // Shows whatever cost holds by now, so a price given earlier through SetCost is kept.
    SetCost(cost);
}

void Btn_Purchase::SetCost(Currency currency) {
    cost = currency;
    if (UICurrencyItem* label = uICurrencyItem.Get()) label->SetUI(cost);
}

void Btn_Purchase::SetClickable(bool isClickable) {
    if (engine::ui::UiButton* button = btn.Get()) button->SetInteractable(isClickable);
}

}  // namespace TamrokCode
