#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace TamrokCode {

/// Raises OnPressed in a frame in which any of `keys` went down ("Escape", "Enter"): keyboard
/// shortcuts for screens that have no input map of their own, such as skipping the intro. Keys typed
/// into a text field never reach it.
class KeyShortcut : public engine::Component {
public:
    static void Describe(engine::Schema<KeyShortcut>& schema);
    void OnUpdate(float dt) override;

    std::vector<std::string> keys;
    engine::EventSlot<> OnPressed;
};

}  // namespace TamrokCode
