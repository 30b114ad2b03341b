#pragma once

#include "engine/scene/Component.h"

namespace TamrokCode::Player {

enum class INPUT_CHOICE { PLAYER = 0, DIALOGUE = 1 };
inline engine::EnumInfo DescribeEnum(INPUT_CHOICE*) {
    return {"INPUT_CHOICE", {{"PLAYER", 0}, {"DIALOGUE", 1}}};
}

/// Switches the input mode when its object is shown, and back to walking when it is hidden.
class InputMapsSwitcher : public engine::Component {
public:
    static void Describe(engine::Schema<InputMapsSwitcher>& schema);
    void OnEnable() override;
    void OnDisable() override;

    INPUT_CHOICE inputMapToActivateOnEnable = INPUT_CHOICE::PLAYER;
    bool ActivatePlayerInputWhenDisable = true;
};

}  // namespace TamrokCode::Player
