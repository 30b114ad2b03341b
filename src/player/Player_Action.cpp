/*
 * Marks the start and end of a scripted dig or cover by switching an animation flag, with a scene
 * event added for digging. Nothing here times the action, so each Start call needs its matching
 * Finish call, or the flag stays on.
 */
#include "player/Player_Action.h"

#include "engine/scene/SceneObject.h"
#include "foundation/core/player/PlayerManager.h"
#include "player/Player_Animation.h"

namespace TamrokCode::Player {

void Player_Action::Describe(engine::Schema<Player_Action>& schema) {
    using Self = Player_Action;
    schema.Field("manager", &Self::manager)
        .Event("OnStartDigging", &Self::OnStartDigging)
        .Event("OnFinishDigging", &Self::OnFinishDigging)
        .Operation("StartDiggingGrave", &Self::StartDiggingGrave)
        .Operation("FinishDiggingGrave", &Self::FinishDiggingGrave)
        .Operation("StartCoveringGrave", &Self::StartCoveringGrave)
        .Operation("FinishCoveringGrave", &Self::FinishCoveringGrave);
}

void Player_Action::OnCreate() {
    if (!manager) manager = GetComponent<PlayerManager>();
}

void Player_Action::SetBool(const char* name, bool value) {
    // Looked up on each call and not stored. Without a Player_Animation the flag is skipped, yet
    // the digging events are still raised.
    if (Player_Animation* animation = GetComponent<Player_Animation>()) animation->SetBoolAnim(name, value);
}

void Player_Action::StartDiggingGrave() {
    SetBool("IsDigging", true);
    // Raised after the flag is passed on, so listeners run with the digging animation already
    // requested.
    OnStartDigging.Raise();
}

void Player_Action::FinishDiggingGrave() {
    SetBool("IsDigging", false);
    OnFinishDigging.Raise();
}

void Player_Action::StartCoveringGrave() {
    SetBool("IsCovering", true);
}

void Player_Action::FinishCoveringGrave() {
    SetBool("IsCovering", false);
}

}  // namespace TamrokCode::Player
