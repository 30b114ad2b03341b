#include "player/PlayerActionClass.h"

#include "engine/scene/SceneObject.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "foundation/core/player/PlayerManager.h"
#include "player/PlayerTransformClass.h"
#include "player/Player_Action.h"
#include "player/Player_ThrowRock.h"

namespace TamrokCode::Player {

namespace {

/// Seconds of the walk to the grave and of the turn toward it.
constexpr float kApproachSeconds = 0.3f;
/// Metres short of the grave the walk stops.
constexpr float kApproachRadius = 1.5f;

using ActionStep = void (Player_Action::*)();

/// Takes scripted control, starts the action, walks up to the grave and faces it; when control
/// returns, finishes the action and calls `done`. Nothing happens while another scripted action runs.
void GraveAction(const engine::Ref<engine::SceneObject>& grave, ActionStep start, ActionStep finish,
                 std::function<void()> done) {
    PlayerManager* hub = PlayerManager::instance().Get();
    const engine::SceneObject* graveObject = grave.Get();
    if (!hub || !graveObject) return;
    const engine::Ref<Player_Action> action =
        hub->action.Get() ? hub->action : hub->GetComponent<Player_Action>();
    const bool taken = hub->PlayerControlledByScript(PlayerActionClass::kGraveActionDuration,
                                                     [action, finish, done = std::move(done)] {
                                                         if (Player_Action* player = action.Get())
                                                             (player->*finish)();
                                                         if (done) done();
                                                     });
    if (!taken) return;
    if (Player_Action* player = action.Get()) (player->*start)();
    const engine::Vec3 at = graveObject->Position();
    PlayerTransformClass::MovePlayerTo(at, kApproachSeconds, kApproachRadius, [at] {
        PlayerTransformClass::RotatePlayerLookAt(at, kApproachSeconds);
    });
}

}  // namespace

bool PlayerActionClass::SetAimMode(bool isAimMode) {
    const PlayerManager* hub = PlayerManager::instance().Get();
    if (!hub) return false;
    const Player_ThrowRock* thrower = hub->GetComponent<Player_ThrowRock>();
    if (!thrower || !thrower->isFeatureActive) return false;
    OnToggleAimMode.Raise(isAimMode);
    Input::PlayerInputClass::SetHideHUD(isAimMode);
    return true;
}

void PlayerActionClass::DiggingGrave(engine::Ref<engine::SceneObject> grave, std::function<void()> onDigged) {
    GraveAction(grave, &Player_Action::StartDiggingGrave, &Player_Action::FinishDiggingGrave,
                std::move(onDigged));
}

void PlayerActionClass::CoveringGrave(engine::Ref<engine::SceneObject> grave,
                                      std::function<void()> onCovered) {
    GraveAction(grave, &Player_Action::StartCoveringGrave, &Player_Action::FinishCoveringGrave,
                std::move(onCovered));
}

}  // namespace TamrokCode::Player
