/*
 * Presses a UI button and writes a number on its label from code, with both targets held as
 * references that may be empty.
 */
#include "player/InputButtonOverride.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"

namespace TamrokCode::Player {

void InputButtonOverride::Describe(engine::Schema<InputButtonOverride>& schema) {
    schema.Field("btn", &InputButtonOverride::btn)
        .Field("textInput", &InputButtonOverride::textInput)
        .Operation("RunButtonClick", &InputButtonOverride::RunButtonClick)
        .Operation("SetInputKeyboard", &InputButtonOverride::SetInputKeyboard);
}

void InputButtonOverride::OnCreate() {
    // A button set beforehand wins over the lookup. textInput has no such fallback; while it is
    // empty, SetInputKeyboard does nothing.
    if (!btn) btn = GetComponent<engine::ui::UiButton>();
}

void InputButtonOverride::RunButtonClick() {
    if (engine::ui::UiButton* button = btn.Get()) button->Press();
}

void InputButtonOverride::SetInputKeyboard(int i) {
    if (engine::ui::UiLabel* label = textInput.Get()) label->SetText(std::to_string(i));
}

}  // namespace TamrokCode::Player
