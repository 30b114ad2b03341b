/*
 * Keeps a list of figures and repeatedly tells them whether the player is within a radius, and
 * where he stands. Figures enter and leave the list through RegisterNPC and UnregisterNPC as they
 * are enabled and disabled. OnStart launches Checks, which waits until Player finds an object and
 * then runs CheckProximity at the set interval.
 */
#include "foundation/core/character/PlayerProximityManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/player/PlayerManager.h"

namespace TamrokCode {

void PlayerProximityManager::Describe(engine::Schema<PlayerProximityManager>& schema) {
    using Self = PlayerProximityManager;
    schema.Field("detectionRange", &Self::detectionRange)
        .Field("checkInterval", &Self::checkInterval)
        .Field("player", &Self::player)
        .Field("allNpcs", &Self::allNpcs)
        .Operation("CheckProximity", &Self::CheckProximity);
}

void PlayerProximityManager::OnStart() {
    engine::log::Debug("SPAWNED");
    Run(Checks());
}

void PlayerProximityManager::RegisterNPC(EyeTargetFollow& npc) {
    engine::Ref<EyeTargetFollow> handle(&npc);
    // A second entry for the same figure would have it told twice in each pass.
    if (std::find(allNpcs.begin(), allNpcs.end(), handle) == allNpcs.end()) allNpcs.push_back(handle);
}

void PlayerProximityManager::UnregisterNPC(EyeTargetFollow& npc) {
    std::erase(allNpcs, engine::Ref<EyeTargetFollow>(&npc));
}

engine::SceneObject* PlayerProximityManager::Player() {
    if (engine::SceneObject* transform = player.Get()) return transform;
    // The hub's object is not stored in the field, so it is looked up again on each call.
    if (Player::PlayerManager* hub = Player::PlayerManager::instance().Get()) return &hub->Object();
    return nullptr;
}

void PlayerProximityManager::CheckProximity() {
    engine::SceneObject* transform = Player();
    // The player can vanish after the checks have begun; the figures then keep their last state.
    if (!transform) return;
    engine::Vec3 position = transform->Position();
    // Squares are compared to avoid a root: with range 10, offsets of 6 and 8 give 36 + 64 = 100,
    // which still counts as in range.
    float rangeSquared = detectionRange * detectionRange;
    std::erase_if(allNpcs, [](const engine::Ref<EyeTargetFollow>& npc) { return !npc; });
    // A figure told may leave the list (disabled in reply): the pass walks a copy.
    std::vector<engine::Ref<EyeTargetFollow>> npcs = allNpcs;
    for (const auto& handle : npcs)
        if (EyeTargetFollow* npc = handle.Get()) {
            engine::Vec3 to = npc->Object().Position() - position;
            npc->SetPlayerInRange(glm::dot(to, to) <= rangeSquared, position);
        }
}

engine::Routine PlayerProximityManager::Checks() {
    co_await engine::Until{[this] { return Player() != nullptr; }};
    for (;;) {
        CheckProximity();
        // The interval is read each round, so a new value applies after the current wait.
        co_await engine::Seconds(checkInterval);
    }
}

}  // namespace TamrokCode
