#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiTextField.h"
#include "foundation/ui/PanelBase.h"

namespace TamrokCode {

/// The card where the player types a redeem code and submits it; the submit button can be used only
/// while the field holds something, and the field empties once a code has paid.
class Panel_RedeemCode : public PanelBase {
public:
    static void Describe(engine::Schema<Panel_RedeemCode>& schema);
    /// Empties the field, follows its changes and gives it focus.
    void OnStart() override;

    void InputValueChanged(const std::string& text);
    /// Redeems the field's text exactly as typed.
    void Submit();

    engine::Ref<engine::ui::UiTextField> inputCode;
    engine::Ref<engine::ui::UiButton> btnSubmit;

private:
    engine::Subscription valueChanged_;
    engine::Subscription redeemed_;
};

}  // namespace TamrokCode
