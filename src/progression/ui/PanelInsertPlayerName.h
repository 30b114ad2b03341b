#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiTextField.h"
#include "foundation/ui/PanelBase.h"

namespace TamrokCode {

/// The card that asks a new player his name: a text field of at most MaxNameLength characters and an
/// OK button that can be used only while the field holds something.
class PanelInsertPlayerName : public PanelBase {
public:
    static void Describe(engine::Schema<PanelInsertPlayerName>& schema);
    /// Limits the field, follows its changes and gives it focus.
    void OnStart() override;

    /// Cuts `text` to its first MaxNameLength characters (not bytes) and lets OK be used exactly
    /// when the field is not empty.
    void CheckInputedName(const std::string& text);
    /// A name goes to the player hub and the panel closes; with none the player is warned.
    void SetOk();

    engine::Ref<engine::ui::UiTextField> inputName;
    engine::Ref<engine::ui::UiButton> btnSetOk;
    int MaxNameLength = 15;

private:
    std::string TypedName() const;
    engine::Subscription valueChanged_;
};

}  // namespace TamrokCode
