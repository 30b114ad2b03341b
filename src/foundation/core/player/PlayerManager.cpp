#include "foundation/core/player/PlayerManager.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/core/WorldLocal.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "player/Player_Action.h"
#include "player/Player_Animation.h"
#include "player/Player_Interaction.h"

namespace TamrokCode::Player {

using Input::PlayerInputClass;

void PlayerManager::Describe(engine::Schema<PlayerManager>& schema) {
    using Self = PlayerManager;
    schema.Field("anyDialogActive", &Self::anyDialogActive)
        .Field("playerFollowCam", &Self::playerFollowCam)
        .Field("animator", &Self::animator)
        .Field("cameraFokusFace", &Self::cameraFokusFace)
        .Field("baseCameraLookSensitivity", &Self::baseCameraLookSensitivity)
        .Field("isControlledByScript", &Self::isControlledByScript)
        .Field("isActivateCursor", &Self::isActivateCursor)
        .Field("playerName", &Self::playerName)
        .Operation("SetPlayerName", &Self::SetPlayerName)
        .Operation("DialogueStarted", &Self::DialogueStarted)
        .Operation("DialogueFinished", &Self::DialogueFinished)
        .Operation("PlayerDisableControll", &Self::PlayerDisableControll)
        .Operation("PlayerEnableControll", &Self::PlayerEnableControll)
        .Operation("PlayerControlledByScript", &Self::ControlledByScriptNow)
        .Operation("ForceMovePlayer", &Self::ForceMoveNow)
        .Operation("ForceRotatePlayer", &Self::ForceRotatePlayer);
}

namespace {
WorldLocal<engine::Ref<PlayerManager>>& Hub() {
    static WorldLocal<engine::Ref<PlayerManager>> hub{engine::Ref<PlayerManager>()};
    return hub;
}
}  // namespace

engine::Ref<PlayerManager> PlayerManager::instance() {
    return Hub().Get();
}

void PlayerManager::OnCreate() {
    Hub().Set(engine::Ref<PlayerManager>(this));
    interaction = GetComponent<Player_Interaction>();
    anim = GetComponent<Player_Animation>();
    action = GetComponent<Player_Action>();
}

void PlayerManager::OnDestroy() {
    if (instance().Id() == Id()) Hub().Set({});
}

void PlayerManager::OnStart() {
    // Components added in code after the hub are found here.
    if (!interaction) interaction = GetComponent<Player_Interaction>();
    if (!anim) anim = GetComponent<Player_Animation>();
    if (!action) action = GetComponent<Player_Action>();
    modes_ += PlayerInputClass::OnPlayerCharacterInput.Subscribe([this] { isActivateCursor = false; });
    modes_ += PlayerInputClass::OnPlayerUIInput.Subscribe([this] { isActivateCursor = true; });
    modes_ += PlayerInputClass::OnDialogInput.Subscribe([this] { isActivateCursor = true; });
    modes_ += PlayerInputClass::OnPlayerWhileAction.Subscribe([this] { isActivateCursor = false; });
}

void PlayerManager::DialogueStarted() {
    anyDialogActive = true;
    PlayerInputClass::ActivateDialogueInput();
}

void PlayerManager::DialogueFinished() {
    anyDialogActive = false;
    PlayerInputClass::ActivatePlayerCharacterInput();
}

void PlayerManager::PlayerDisableControll() {
    isControlledByScript = true;
}

void PlayerManager::PlayerEnableControll() {
    isControlledByScript = false;
}

bool PlayerManager::PlayerControlledByScript(float controlledDuration,
                                             std::function<void()> onControllFinished) {
    if (isControlledByScript) {
        engine::log::Warn("Ga bisa, lagi dicontrol script");
        return false;
    }
    isControlledByScript = true;
    PlayerInputClass::ActivatePlayerWhileAction(true);
    scripted_ = After(controlledDuration, [this, finished = std::move(onControllFinished)] {
        isControlledByScript = false;
        PlayerInputClass::ActivatePlayerCharacterInput();
        if (finished) finished();
        if (Player_Interaction* targeting = interaction.Get()) targeting->ResetDetectedInteractable();
    });
    return true;
}

void PlayerManager::ForceMovePlayer(engine::Vec3 target, float moveDuration, float minRadius,
                                    std::function<void()> onCompleted) {
    const engine::Vec3 from = Object().Position();
    engine::Vec3 destination = from;
    if (glm::distance(from, target) > minRadius)
        destination = target + glm::normalize(from - target) * minRadius;
    const engine::Quat facing = Object().Rotation();
    forced_ =
        Start(ForcedMotion(from, destination, facing, facing, false, moveDuration, std::move(onCompleted)));
}

void PlayerManager::ForceRotatePlayer(engine::Vec3 target, float rotateDuration) {
    engine::Vec3 facing = target - Object().Position();
    facing.y = 0;
    const engine::Vec3 at = Object().Position();
    const engine::Quat from = Object().Rotation();
    const engine::Quat goal = glm::length(facing) > 1e-5f ? engine::LookRotation(facing) : from;
    forced_ = Start(ForcedMotion(at, at, from, goal, true, rotateDuration, {}));
}

engine::Routine PlayerManager::ForcedMotion(engine::Vec3 from, engine::Vec3 to, engine::Quat turnFrom,
                                            engine::Quat turnTo, bool turns, float duration,
                                            std::function<void()> arrived) {
    const double start = GetTime().time;
    while (true) {
        const double passed = GetTime().time - start;
        const float t = duration > 0 ? static_cast<float>(std::min(passed / duration, 1.0)) : 1.0f;
        if (turns)
            Object().SetRotation(glm::slerp(turnFrom, turnTo, t));
        else
            Object().SetPosition(glm::mix(from, to, t));
        if (t >= 1) break;
        co_await engine::NextFrame();
    }
    if (arrived) arrived();
}

}  // namespace TamrokCode::Player
