/*
 * Turns a current value and its maximum, or a ready ratio, into a fill and a text. Each overload
 * of Set fills the bar first and then calls ShowPercent, which writes the text in percentage mode;
 * only when it reports false do the two-value overloads write the pair.
 */
#include "foundation/ui/UIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/NumberFormatter.h"

namespace TamrokCode {

// The operation "Set" is bound through SetRatio, which has a single signature where Set has three.
void UIProgressBar::Describe(engine::Schema<UIProgressBar>& schema) {
    schema.Field("decimalDigitShown", &UIProgressBar::decimalDigitShown)
        .Field("isShowAsPercent", &UIProgressBar::isShowAsPercent)
        .Field("prefixPercent", &UIProgressBar::prefixPercent)
        .Field("suffixPercent", &UIProgressBar::suffixPercent)
        .Field("realValueSeparator", &UIProgressBar::realValueSeparator)
        .Field("imgFillBar", &UIProgressBar::imgFillBar)
        .Field("textProgress", &UIProgressBar::textProgress)
        .Operation("Set", &UIProgressBar::SetRatio);
}

void UIProgressBar::Fill(float ratio) {
    if (engine::ui::UiImage* fill = imgFillBar.Get()) fill->SetFillAmount(ratio);
}

void UIProgressBar::ShowText(const std::string& text) {
    if (engine::ui::UiLabel* label = textProgress.Get()) label->SetText(text);
}

// Returns whether the text is done; false means value mode, with nothing written.
bool UIProgressBar::ShowPercent(float ratio) {
    if (isShowAsPercent)
        ShowText(prefixPercent + NumberFormatter::FormatFloat(ratio * 100, decimalDigitShown) +
                 suffixPercent);
    return isShowAsPercent;
}

void UIProgressBar::Set(int current, int max) {
    // A count can run past its end in one step (money earned before a quest was taken); the bar shows
    // the end.
    current = std::min(current, max);
    // The casts keep the fraction: 3 of 4 gives 0.75, where integer division would give 0.
    const float ratio = static_cast<float>(current) / static_cast<float>(max);
    Fill(ratio);
    if (ShowPercent(ratio)) return;
    ShowText(NumberFormatter::FormatNumber(current) + " " + realValueSeparator + " " +
             NumberFormatter::FormatNumber(max));
}

void UIProgressBar::Set(float current, float max) {
    current = std::min(current, max);
    const float ratio = current / max;
    Fill(ratio);
    if (ShowPercent(ratio)) return;
    auto shown = [&](float value) {
        // The maximum picks the format for both numbers, so they match: with a max of 60 a current
        // of 12.4 is written as 12, while with a max of 5 a current of 2.5 keeps its decimal. A
        // max of exactly 10 still uses decimals.
        return max > 10 ? NumberFormatter::FormatNumber(static_cast<int>(std::nearbyint(value)))
                        : NumberFormatter::FormatFloat(value, decimalDigitShown);
    };
    ShowText(shown(current) + " " + realValueSeparator + " " + shown(max));
}

// Takes a ratio in which 1 is a full bar; there is no maximum here to hold it to.
void UIProgressBar::Set(float progress) {
    Fill(progress);
    ShowPercent(progress);
}

}  // namespace TamrokCode
