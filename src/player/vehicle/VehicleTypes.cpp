/*
 * Enters the vehicle and rider component classes in the engine's type registry, each under a text
 * name equal to its class name.
 */
#include "player/vehicle/VehicleTypes.h"

#include "engine/scene/Component.h"
#include "player/vehicle/CarControllManager.h"
#include "player/vehicle/CarControll_MobileInput.h"
#include "player/vehicle/CarControllerAssetsInput.h"
#include "player/vehicle/CarProfile.h"
#include "player/vehicle/PlayerDoll_ChestVehicleFeedbackIK.h"
#include "player/vehicle/PlayerInputSwitcher.h"
#include "player/vehicle/Player_Doll.h"
#include "player/vehicle/Player_Riding.h"
#include "player/vehicle/VehicleModel.h"

namespace TamrokCode::Player {

void RegisterVehicleTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    // The name is a plain string, so renaming a class in code does not change the name it is
    // registered under. A further component type for this group needs its header included above
    // and a line of its own here.
    registry.Register<CarControllManager>("CarControllManager");
    registry.Register<CarProfile>("CarProfile");
    registry.Register<CarControllerAssetsInput>("CarControllerAssetsInput");
    registry.Register<CarControll_MobileInput>("CarControll_MobileInput");
    registry.Register<PlayerInputSwitcher>("PlayerInputSwitcher");
    registry.Register<VehicleModel>("VehicleModel");
    registry.Register<Player_Doll>("Player_Doll");
    registry.Register<PlayerDoll_ChestVehicleFeedbackIK>("PlayerDoll_ChestVehicleFeedbackIK");
    registry.Register<Player_Riding>("Player_Riding");
}

}  // namespace TamrokCode::Player
