#pragma once

#include <functional>
#include <string>

#include "engine/ui/UiLabel.h"
#include "foundation/ui/PanelBase.h"

namespace TamrokCode {

/// A yes/no question; its answer reaches the caller's callback at most once.
class PopUp_ConfirmationYesNo : public PanelBase {
public:
    static void Describe(engine::Schema<PopUp_ConfirmationYesNo>& schema);

    /// The callback replaces any earlier one.
    void SetConfirmation(const std::string& confirmationTitle, const std::string& confirmationDetail,
                         std::function<void(bool)> callBackOption);
    void SelectYes() { Select(true); }
    void SelectNo() { Select(false); }

    engine::Ref<engine::ui::UiLabel> textTitle;
    engine::Ref<engine::ui::UiLabel> textDetail;

private:
    void Select(bool answer);
    std::function<void(bool)> OnOptionSelected;
};

}  // namespace TamrokCode
