#pragma once

#include "engine/core/Event.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "foundation/core/economy/Currency.h"

namespace TamrokCode {

/// A price or an amount of money: the currency's icon and its text, written again in the separators of
/// each language selected after it was set.
class UICurrencyItem : public engine::Component {
public:
    static void Describe(engine::Schema<UICurrencyItem>& schema);
    /// A type that is no currency keeps the old icon and still sets the text.
    void SetUI(Currency currency);

    engine::Ref<engine::ui::UiIcon> imgIconCurrency;
    engine::Ref<engine::ui::UiLabel> textCost;

private:
    void ShowText();

    Currency shown_;
    engine::Subscription localeChanged_;
};

}  // namespace TamrokCode
