#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/core/TRSingleton.h"
#include "foundation/core/character/EyeTargetFollow.h"

namespace TamrokCode {

/// Tells the figures that look at the player whether he is within range, a few times a second.
class PlayerProximityManager : public TRSingleton<PlayerProximityManager> {
public:
    static void Describe(engine::Schema<PlayerProximityManager>& schema);
    void OnStart() override;

    /// Units.
    float detectionRange = 10;
    /// Seconds between passes.
    float checkInterval = 0.25f;
    /// The player's transform; without one, the player hub's object once there is one.
    engine::Ref<engine::SceneObject> player;
    std::vector<engine::Ref<EyeTargetFollow>> allNpcs;

    /// Ignored when already registered.
    void RegisterNPC(EyeTargetFollow& npc);
    void UnregisterNPC(EyeTargetFollow& npc);
    /// One pass: every registered figure still there learns whether the player is in range.
    void CheckProximity();

private:
    engine::SceneObject* Player();
    engine::Routine Checks();
};

}  // namespace TamrokCode
