#include "player/PlayerTypes.h"

#include "engine/scene/Component.h"
#include "player/CharacterInputs.h"
#include "player/InitializePlayingOnSpecificDevice.h"
#include "player/InitializePlayingPOV.h"
#include "player/POVSelector.h"
#include "player/PlayingDeviceSelector.h"
#include "player/ThirdPersonCameraHandler.h"
#include "player/ThirdPersonController.h"

namespace TamrokCode::Player {

void RegisterPlayerTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    registry.Register<CharacterInputs>("CharacterInputs");
    registry.Register<PlayingDeviceSelector>("PlayingDeviceSelector");
    registry.Register<POVSelector>("POVSelector");
    registry.Register<InitializePlayingOnSpecificDevice>("InitializePlayingOnSpecificDevice");
    registry.Register<InitializePlayingPOV>("InitializePlayingPOV");
    registry.Register<ThirdPersonController>("ThirdPersonController");
    registry.Register<ThirdPersonCameraHandler>("ThirdPersonCameraHandler");
}

}  // namespace TamrokCode::Player
