/*
 * Registers a vehicle template's settings with the schema; the component has no start or update
 * step of its own, so a setting has an effect only where other code reads it.
 */
#include "player/vehicle/CarProfile.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundRecipe.h"
#include "player/vehicle/Player_Doll.h"

namespace TamrokCode::Player {

void CarProfile::Describe(engine::Schema<CarProfile>& schema) {
    using Self = CarProfile;
    // The strings are the names the schema knows the fields by, so "playerDool" must keep its
    // spelling wherever data refers to it.
    schema.Field("SpawnPoints", &Self::SpawnPoints)
        .Field("playerDool", &Self::playerDool)
        .Field("EngineSound", &Self::EngineSound)
        .Field("StarterSound", &Self::StarterSound)
        .Field("Cams", &Self::Cams)
        .Field("CameraTarget", &Self::CameraTarget)
        .Field("isUseRightLeftClamp", &Self::isUseRightLeftClamp)
        .Field("RightClamp", &Self::RightClamp)
        .Field("LeftClamp", &Self::LeftClamp)
        .Field("TopClamp", &Self::TopClamp)
        .Field("BottomClamp", &Self::BottomClamp)
        .Field("CameraAngleOverride", &Self::CameraAngleOverride)
        .Field("LockCameraPosition", &Self::LockCameraPosition);
}

}  // namespace TamrokCode::Player
