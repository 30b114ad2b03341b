#pragma once

#include <string>

#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "foundation/core/scene/CountdownTimer.h"

namespace TamrokCode {

/// A fill bar with its text: as a percentage, or as "current / max", a current past max shown as max.
class UIProgressBar : public ProgressDisplay {
public:
    static void Describe(engine::Schema<UIProgressBar>& schema);

    void Set(int current, int max);
    void Set(float current, float max);
    /// Only the fill; in value mode the text is left as it is.
    void Set(float progress);
    void SetProgress(float current, float max) override { Set(current, max); }

    int decimalDigitShown = 1;
    bool isShowAsPercent = false;
    std::string prefixPercent;
    std::string suffixPercent = "%";
    std::string realValueSeparator = "/";
    engine::Ref<engine::ui::UiImage> imgFillBar;
    engine::Ref<engine::ui::UiLabel> textProgress;

private:
    void Fill(float ratio);
    void ShowText(const std::string& text);
    bool ShowPercent(float ratio);
    void SetRatio(float progress) { Set(progress); }
};

}  // namespace TamrokCode
