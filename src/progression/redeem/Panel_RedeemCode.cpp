/*
 * Connects a text field and a submit button to the redeem manager: typing decides whether the
 * button is usable, and the manager's result decides whether the field is emptied.
 */
#include "progression/redeem/Panel_RedeemCode.h"

#include "progression/redeem/RedeemCodeManager.h"

namespace TamrokCode {

void Panel_RedeemCode::Describe(engine::Schema<Panel_RedeemCode>& schema) {
    using Self = Panel_RedeemCode;
    schema.Base<PanelBase>()
        .Field("inputCode", &Self::inputCode)
        .Field("btnSubmit", &Self::btnSubmit)
        .Operation("InputValueChanged", &Self::InputValueChanged)
        .Operation("Submit", &Self::Submit);
}

void Panel_RedeemCode::OnStart() {
    engine::ui::UiTextField* field = inputCode.Get();
    if (!field) return;
    field->SetText("");
    valueChanged_ =
        field->OnValueChanged.Subscribe([this](const std::string& text) { InputValueChanged(text); });
    // Called by hand so that the button starts disabled: the field was emptied before the
    // subscription existed.
    InputValueChanged("");
    redeemed_ = RedeemCodeManager::Instance().OnRedeemFinished.Subscribe([this](bool redeemed) {
        // After a failed attempt the text stays, so the player can correct it.
        if (engine::ui::UiTextField* typed = inputCode.Get(); typed && redeemed) typed->SetText("");
    });
    field->Focus();
}

void Panel_RedeemCode::InputValueChanged(const std::string& text) {
    if (engine::ui::UiButton* submit = btnSubmit.Get()) submit->SetInteractable(!text.empty());
}

void Panel_RedeemCode::Submit() {
    const engine::ui::UiTextField* field = inputCode.Get();
    RedeemCodeManager::Instance().Redeem(field ? field->Text() : std::string());
}

}  // namespace TamrokCode
