/*
 * Shows a currency's icon and formatted amount, and keeps the value so that a change of language
 * can write the text again. The first SetUI subscribes to the locale event; later calls only
 * replace the kept value, which the handler reads when it runs.
 */
#include "foundation/ui/UICurrencyItem.h"

#include "engine/text/Localization.h"
#include "foundation/core/economy/StringFormatClass.h"
#include "foundation/core/feedback/TRIcon.h"

namespace TamrokCode {

void UICurrencyItem::Describe(engine::Schema<UICurrencyItem>& schema) {
    schema.Field("imgIconCurrency", &UICurrencyItem::imgIconCurrency)
        .Field("textCost", &UICurrencyItem::textCost);
}

void UICurrencyItem::SetUI(Currency currency) {
    engine::ui::UiIcon* icon = imgIconCurrency.Get();
    if (icon && currency.IsKnownType()) {
        icon->SetIcon(TRIcon::GetCurrencyIcon(currency));
        icon->style = TRIcon::GetCurrencyIconStyle(currency);
    }
    // Stored before ShowText, which formats the stored value and takes no argument.
    shown_ = currency;
    ShowText();
    if (!localeChanged_.Active())
        localeChanged_ = engine::text::Localization::Get().LocaleChanged.Subscribe(
            [this](const std::string&) { ShowText(); });
}

void UICurrencyItem::ShowText() {
    if (engine::ui::UiLabel* label = textCost.Get())
        label->SetText(StringFormatClass::GetCurrencyString(shown_));
}

}  // namespace TamrokCode
