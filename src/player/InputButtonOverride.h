#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {
class UiButton;
class UiLabel;
}  // namespace engine::ui

namespace TamrokCode::Player {

/// An option button of the dialogue panel that a number key can press; its label shows the key.
class InputButtonOverride : public engine::Component {
public:
    static void Describe(engine::Schema<InputButtonOverride>& schema);
    void OnCreate() override;

    /// Clicks the button as the pointer would; nothing when it is gone or cannot be used.
    void RunButtonClick();
    /// The label shows `i` as a decimal number.
    void SetInputKeyboard(int i);

    /// The button on this object when none is set.
    engine::Ref<engine::ui::UiButton> btn;
    engine::Ref<engine::ui::UiLabel> textInput;
};

}  // namespace TamrokCode::Player
