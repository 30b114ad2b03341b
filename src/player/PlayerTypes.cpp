/*
 * Enters the player's component types into the engine's shared type registry, each under a string
 * equal to its class name. The full headers are included because Register is a template that takes
 * the component class itself. Adding a component type here therefore takes two edits, its header
 * above and a Register line below.
 */
#include "player/PlayerTypes.h"

#include "engine/scene/Component.h"
#include "player/CharacterInputs.h"
#include "player/FixedTouchField.h"
#include "player/InitializePlayingOnSpecificDevice.h"
#include "player/InitializePlayingPOV.h"
#include "player/InputButtonOverride.h"
#include "player/InputDialogueListener.h"
#include "player/InputMapsSwitcher.h"
#include "player/ItemInHandAdjusment.h"
#include "player/POVSelector.h"
#include "player/Player_Action.h"
#include "player/Player_Animation.h"
#include "player/Player_Interaction.h"
#include "player/Player_ItemHandler.h"
#include "player/Player_JenazahHandler.h"
#include "player/Player_Skin.h"
#include "player/Player_ThrowRock.h"
#include "player/PlayingDeviceSelector.h"
#include "player/ThirdPersonCameraHandler.h"
#include "player/ThirdPersonController.h"
#include "player/ThrownObjectController.h"
#include "player/UICanvasControllerInput.h"
#include "player/UIVirtualJoystick_Overide.h"

namespace TamrokCode::Player {

void RegisterPlayerTypes() {
    // Held by reference, so every registration lands in the shared registry and not in a local
    // copy.
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    // The name is a plain string that the compiler does not check against the class. Renaming a
    // class leaves its string unchanged, and a mistyped string still builds.
    registry.Register<CharacterInputs>("CharacterInputs");
    registry.Register<PlayingDeviceSelector>("PlayingDeviceSelector");
    registry.Register<POVSelector>("POVSelector");
    registry.Register<InitializePlayingOnSpecificDevice>("InitializePlayingOnSpecificDevice");
    registry.Register<InitializePlayingPOV>("InitializePlayingPOV");
    registry.Register<ThirdPersonController>("ThirdPersonController");
    registry.Register<ThirdPersonCameraHandler>("ThirdPersonCameraHandler");
    registry.Register<UICanvasControllerInput>("UICanvasControllerInput");
    registry.Register<UIVirtualJoystick_Overide>("UIVirtualJoystick_Overide");
    registry.Register<FixedTouchField>("FixedTouchField");
    registry.Register<Player_Interaction>("Player_Interaction");
    registry.Register<Player_ThrowRock>("Player_ThrowRock");
    registry.Register<Player_Animation>("Player_Animation");
    // Player_Action and Player_Animation look up a PlayerManager on their own object, but that
    // type is not registered in this function.
    registry.Register<Player_Action>("Player_Action");
    registry.Register<Player_JenazahHandler>("Player_JenazahHandler");
    registry.Register<ThrownObjectController>("ThrownObjectController");
    registry.Register<InputButtonOverride>("InputButtonOverride");
    registry.Register<InputDialogueListener>("InputDialogueListener");
    registry.Register<InputMapsSwitcher>("InputMapsSwitcher");
    registry.Register<Player_Skin>("Player_Skin");
    registry.Register<Player_ItemHandler>("Player_ItemHandler");
    // PlayerActionClass and PlayerTransformClass have no line here: they are sets of static
    // functions, not components placed on an object.
    registry.Register<ItemInHandAdjusment>("ItemInHandAdjusment");
}

}  // namespace TamrokCode::Player
