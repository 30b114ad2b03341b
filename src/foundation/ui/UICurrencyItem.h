#pragma once

#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "foundation/core/economy/Currency.h"

namespace TamrokCode {

/// A price or an amount of money: the currency's icon and its text.
class UICurrencyItem : public engine::Component {
public:
    static void Describe(engine::Schema<UICurrencyItem>& schema);
    /// A type that is no currency keeps the old icon and still sets the text.
    void SetUI(Currency currency);

    engine::Ref<engine::ui::UiIcon> imgIconCurrency;
    engine::Ref<engine::ui::UiLabel> textCost;
};

}  // namespace TamrokCode
