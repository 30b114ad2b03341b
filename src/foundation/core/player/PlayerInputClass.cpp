/*
 * Keeps the player's input mode as per-world state and turns a mode change into an action-map
 * switch followed by events. The map is recorded before the events are raised, so listeners
 * already read the new name from CurrentActionMap. The stored INPUT_TYPE outlasts panels,
 * dialogues and scripted actions, and CloseUIInput uses it to choose between walking and driving.
 * The interaction and eating flags are separate switches that mode changes leave alone.
 */
#include "foundation/core/player/PlayerInputClass.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/ActionMaps.h"
#include "foundation/core/WorldLocal.h"
#include "foundation/core/feedback/ScreenCanvasManager.h"
#include "foundation/core/player/PlayerManager.h"
#include "foundation/ui/PanelsManager.h"

namespace TamrokCode::Input {

namespace {
WorldLocal<INPUT_TYPE>& InputType() {
    static WorldLocal<INPUT_TYPE> value(INPUT_TYPE::CHARACTER);
    return value;
}
WorldLocal<bool>& InteractionOn() {
    static WorldLocal<bool> value(true);
    return value;
}
WorldLocal<bool>& EatingOn() {
    static WorldLocal<bool> value(true);
    return value;
}
WorldLocal<std::string>& ActionMap() {
    static WorldLocal<std::string> value(std::string("Player"));
    return value;
}
}  // namespace

// The name is recorded before any check, so CurrentActionMap reports the requested map even when
// no engine runs or the input lacks it. For an unknown name the enabled maps stay as they were;
// `mayBeMissing` only silences the error.
void PlayerInputClass::SwitchMap(const std::string& map, bool mayBeMissing) {
    ActionMap().Set(map);
    engine::Engine* running = engine::Engine::Current();
    if (!running) return;
    engine::ActionMaps& maps = running->Actions();
    const std::vector<std::string> names = maps.MapNames();
    if (std::find(names.begin(), names.end(), map) == names.end()) {
        if (!mayBeMissing) engine::log::Error("the input has no action map \"{}\"", map);
        return;
    }
    maps.EnableOnly({std::string_view(map)});
}

void PlayerInputClass::ActivatePlayerCharacterInput() {
    // Closing the last panel returns to walking, also when the player got out meanwhile.
    InputType().Set(INPUT_TYPE::CHARACTER);
    if (IsAnyActivePanel()) return;
    SwitchMap("Player", false);
    OnPlayerCharacterInput.Raise();
    OnHideHUD.Raise(false);
}

void PlayerInputClass::ActivatePlayerUIInput(bool hideHUD) {
    SwitchMap("UI", false);
    OnPlayerUIInput.Raise();
    if (hideHUD) OnHideHUD.Raise(true);
}

void PlayerInputClass::ActivateDialogueInput() {
    SwitchMap("Dialogue", false);
    OnDialogInput.Raise();
}

void PlayerInputClass::ActivatePlayerWhileAction(bool hideHUD) {
    SwitchMap("OnlyLook", false);
    OnPlayerWhileAction.Raise();
    if (hideHUD) OnHideHUD.Raise(true);
}

void PlayerInputClass::ActivateCarInput() {
    // Stored before the panel check, so getting in while a panel is open still makes the later
    // CloseUIInput choose driving.
    InputType().Set(INPUT_TYPE::VEHICLE);
    if (IsAnyActivePanel()) return;
    SwitchMap("Car", true);
    // Driving shares the walking event, so its listeners cannot tell the two apart by the event;
    // CurrentInputType tells them.
    OnPlayerCharacterInput.Raise();
    OnHideHUD.Raise(false);
}

void PlayerInputClass::CloseUIInput() {
    // Both branches check for open panels themselves, so calling this with a panel still open
    // changes no map and raises no event.
    if (InputType().Get() == INPUT_TYPE::VEHICLE)
        ActivateCarInput();
    else
        ActivatePlayerCharacterInput();
}

void PlayerInputClass::DisableAnyInteraction() {
    InteractionOn().Set(false);
}
void PlayerInputClass::EnableAnyInteraction() {
    InteractionOn().Set(true);
}
bool PlayerInputClass::IsEnableInteraction() {
    return InteractionOn().Get();
}
void PlayerInputClass::DisableEating() {
    EatingOn().Set(false);
}
void PlayerInputClass::EnableEating() {
    EatingOn().Set(true);
}
bool PlayerInputClass::IsEnableEat() {
    return EatingOn().Get();
}
INPUT_TYPE PlayerInputClass::CurrentInputType() {
    return InputType().Get();
}
std::string PlayerInputClass::CurrentActionMap() {
    return ActionMap().Get();
}

bool PlayerInputClass::IsNeedCursor() {
    // Without a hub the answer is false, as it is for panels and fading when their managers are
    // absent.
    Player::PlayerManager* hub = Player::PlayerManager::instance().Get();
    return hub && hub->isActivateCursor;
}

bool PlayerInputClass::IsAnyActivePanel() {
    const PanelsManager* panels = PanelsManager::TryGetInstance();
    return panels && panels->IsAnyPanelActive();
}

bool PlayerInputClass::IsFadingScreen() {
    ScreenCanvasManager* overlays = ScreenCanvasManager::TryGetInstance();
    return overlays && overlays->IsFading();
}

}  // namespace TamrokCode::Input
