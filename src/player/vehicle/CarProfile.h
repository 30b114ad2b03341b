#pragma once

#include <vector>

#include "engine/audio/SoundRecipe.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace engine::audio {
class AudioSource;
}

namespace TamrokCode::Player {

class Player_Doll;

/// A vehicle template's own settings: where the rider may get out, its driver doll, its sounds, its
/// two cameras, the target they orbit and the orbit's limits (degrees).
class CarProfile : public engine::Component {
public:
    static void Describe(engine::Schema<CarProfile>& schema);

    /// Tried in order when getting out; each point's up axis is the standing rider's.
    std::vector<engine::Ref<engine::SceneObject>> SpawnPoints;
    engine::Ref<Player_Doll> playerDool;
    /// A looping source whose volume follows riding.
    engine::Ref<engine::audio::AudioSource> EngineSound;
    engine::AssetRef<engine::audio::SoundRecipe> StarterSound;
    /// The behind view first, the close view second.
    std::vector<engine::Ref<engine::SceneObject>> Cams;
    engine::Ref<engine::SceneObject> CameraTarget;
    bool isUseRightLeftClamp = false;
    float RightClamp = -70;
    float LeftClamp = 70;
    float TopClamp = 70;
    float BottomClamp = 0;
    float CameraAngleOverride = 0;
    bool LockCameraPosition = false;
};

}  // namespace TamrokCode::Player
