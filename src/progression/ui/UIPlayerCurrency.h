#pragma once

#include "engine/core/Event.h"
#include "foundation/core/economy/CurrencyManager.h"
#include "foundation/ui/UICurrencyItem.h"

namespace TamrokCode {

/// The heads-up display's two balances, kept up to date with every change of money.
class UIPlayerCurrency : public engine::Component {
public:
    static void Describe(engine::Schema<UIPlayerCurrency>& schema);
    void OnStart() override;

    /// Shows the soft-currency and diamond balances of the currency manager.
    void UpdateCurrency();
    /// Opens the shop that sells soft currency for diamonds (the balances are its door on the display).
    void OpenPanelBuyCurrency();

    /// The scene's manager when unset.
    engine::Ref<CurrencyManager> currencyManager;
    engine::Ref<UICurrencyItem> currencyTR;
    engine::Ref<UICurrencyItem> currencyDiamond;

private:
    engine::Subscriptions changes_;
};

}  // namespace TamrokCode
