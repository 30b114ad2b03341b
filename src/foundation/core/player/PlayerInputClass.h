#pragma once
// The player's input is in one of five modes, each an action map: walking ("Player"), a panel ("UI"),
// talking ("Dialogue"), watching a scripted action ("OnlyLook") and driving ("Car"). Each switch is
// announced game-wide. The state resets with the world.

#include <string>

#include "engine/core/Event.h"

namespace TamrokCode::Input {

/// Whether closing the last panel returns to walking or to driving.
enum class INPUT_TYPE { CHARACTER = 0, VEHICLE = 1 };

/// Switches the player's input mode and announces each switch.
class PlayerInputClass {
public:
    static inline engine::Event<> OnDialogInput;
    /// Walking or driving again.
    static inline engine::Event<> OnPlayerCharacterInput;
    static inline engine::Event<> OnPlayerUIInput;
    static inline engine::Event<> OnPlayerWhileAction;
    /// The heads-up display is to be hidden (true) or shown.
    static inline engine::Event<bool> OnHideHUD;
    /// The player took up (true) or let go of a coffin.
    static inline engine::Event<bool> OnPlayerHoldJenazah;

    /// Map "Player"; the heads-up display is shown again and closing panels returns to walking. While a
    /// panel is open only the latter: the panels restore the mode when the last one closes.
    static void ActivatePlayerCharacterInput();
    /// Map "UI", the map of every open panel.
    static void ActivatePlayerUIInput(bool hideHUD);
    static void ActivateDialogueInput();
    /// Map "OnlyLook": the player may look around but not act.
    static void ActivatePlayerWhileAction(bool hideHUD);
    /// Map "Car" (when the input has none, the mode still changes) and the heads-up display shown
    /// again; closing panels returns to driving. While a panel is open only the latter.
    static void ActivateCarInput();
    /// Back to driving or walking, whichever the player was doing.
    static void CloseUIInput();
    static void SetHideHUD(bool hide) { OnHideHUD.Raise(hide); }
    static void SetPlayerHoldJenazah(bool holding) { OnPlayerHoldJenazah.Raise(holding); }

    /// While interaction is off the player's input receiver ignores its action inputs.
    static void DisableAnyInteraction();
    static void EnableAnyInteraction();
    static bool IsEnableInteraction();
    static void DisableEating();
    static void EnableEating();
    static bool IsEnableEat();
    static INPUT_TYPE CurrentInputType();
    /// The action map switched to last ("Player" at first).
    static std::string CurrentActionMap();

    /// The pointer is free for panels or dialogue.
    static bool IsNeedCursor();
    static bool IsAnyActivePanel();
    /// The screen is fading; the panel hotkeys wait meanwhile.
    static bool IsFadingScreen();

private:
    static void SwitchMap(const std::string& map, bool mayBeMissing);
};

}  // namespace TamrokCode::Input
