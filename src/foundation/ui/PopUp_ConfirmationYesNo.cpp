/*
 * Asks a yes/no question and passes the answer to a stored callback, then closes the panel.
 */
#include "foundation/ui/PopUp_ConfirmationYesNo.h"

#include <utility>

namespace TamrokCode {

void PopUp_ConfirmationYesNo::Describe(engine::Schema<PopUp_ConfirmationYesNo>& schema) {
    schema.Base<PanelBase>()
        .Field("textTitle", &PopUp_ConfirmationYesNo::textTitle)
        .Field("textDetail", &PopUp_ConfirmationYesNo::textDetail)
        .Operation("SelectYes", &PopUp_ConfirmationYesNo::SelectYes)
        .Operation("SelectNo", &PopUp_ConfirmationYesNo::SelectNo);
}

// Either label may be unset; its text is then skipped and the question still works.
void PopUp_ConfirmationYesNo::SetConfirmation(const std::string& confirmationTitle,
                                              const std::string& confirmationDetail,
                                              std::function<void(bool)> callBackOption) {
    OnOptionSelected = std::move(callBackOption);
    if (engine::ui::UiLabel* title = textTitle.Get()) title->SetText(confirmationTitle);
    if (engine::ui::UiLabel* detail = textDetail.Get()) detail->SetText(confirmationDetail);
}

// Both answers end here. The callback runs while this panel is still open, so a panel it opens is
// listed after this one. With no callback, or on a second answer, only the closing happens.
void PopUp_ConfirmationYesNo::Select(bool answer) {
    // Taken before the call, so an answer given from inside the callback cannot run it again.
    if (auto callback = std::exchange(OnOptionSelected, nullptr)) callback(answer);
    ClosePanel();
}

}  // namespace TamrokCode
