/*
 * Polls the engine's input every frame and raises one event for a whole list of keys.
 */
#include "progression/ui/KeyShortcut.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace TamrokCode {

void KeyShortcut::Describe(engine::Schema<KeyShortcut>& schema) {
    schema.Field("keys", &KeyShortcut::keys).Event("OnPressed", &KeyShortcut::OnPressed);
}

void KeyShortcut::OnUpdate(float) {
    engine::Engine* running = engine::Engine::Current();
    if (!running) return;
    const engine::Input& input = running->GetInput();
    for (const std::string& key : keys) {
        if (input.WasKeyPressed(key)) {
            OnPressed.Raise();
            // Stops at the first hit, so two listed keys pressed in the same frame raise the event
            // once.
            return;
        }
    }
}

}  // namespace TamrokCode
