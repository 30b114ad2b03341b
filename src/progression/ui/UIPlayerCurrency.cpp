/*
 * Copies the tr and diamond balances from the currency manager to their labels, at start and after
 * each increase or decrease event. The currency named by the event is not used: both labels are
 * redrawn from the manager's present values.
 */
#include "progression/ui/UIPlayerCurrency.h"

#include "foundation/core/economy/CurrencyClass.h"
#include "foundation/ui/PanelsManager.h"

namespace TamrokCode {

void UIPlayerCurrency::Describe(engine::Schema<UIPlayerCurrency>& schema) {
    using Self = UIPlayerCurrency;
    schema.Field("currencyManager", &Self::currencyManager)
        .Field("currencyTR", &Self::currencyTR)
        .Field("currencyDiamond", &Self::currencyDiamond)
        .Operation("UpdateCurrency", &Self::UpdateCurrency)
        .Operation("OpenPanelBuyCurrency", &Self::OpenPanelBuyCurrency);
}

void UIPlayerCurrency::OnStart() {
    if (!currencyManager) currencyManager = engine::Ref<CurrencyManager>(&CurrencyManager::Instance());
    changes_ += CurrencyEvent::OnCurrencyIncrease.Subscribe([this](Currency) { UpdateCurrency(); });
    changes_ += CurrencyEvent::OnCurrencyDecrease.Subscribe([this](Currency) { UpdateCurrency(); });
    // The events tell only of changes, so without this call the labels would keep their scene
    // content until the first one.
    UpdateCurrency();
}

void UIPlayerCurrency::UpdateCurrency() {
    const CurrencyManager* manager = currencyManager.Get();
    // With no manager the labels keep their last content instead of dropping to zero.
    if (!manager) return;
    if (UICurrencyItem* label = currencyTR.Get()) label->SetUI({CURRENCY_TYPE::TR, manager->tr});
    if (UICurrencyItem* label = currencyDiamond.Get())
        label->SetUI({CURRENCY_TYPE::DIAMOND, manager->diamond});
}

void UIPlayerCurrency::OpenPanelBuyCurrency() {
    PanelsManager::Instance().OpenPanelShopHUD_TR();
}

}  // namespace TamrokCode
