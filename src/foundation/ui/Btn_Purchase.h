#pragma once

#include "foundation/core/economy/Currency.h"
#include "foundation/ui/Btn_Base.h"
#include "foundation/ui/UICurrencyItem.h"

namespace TamrokCode {

/// A button carrying a price: a click raises OnClickPurchase with it.
class Btn_Purchase : public Btn_Base {
public:
    static void Describe(engine::Schema<Btn_Purchase>& schema);
    void OnStart() override;

    /// Stores the price and shows it on the currency label when there is one.
    void SetCost(Currency currency);
    void SetClickable(bool isClickable);
    void OnClickAdditionFunction() override { OnClickPurchase.Raise(cost); }
    Currency GetCost() const { return cost; }

    engine::Ref<UICurrencyItem> uICurrencyItem;
    Currency cost;
    engine::Event<Currency> OnClickPurchase;
};

}  // namespace TamrokCode
