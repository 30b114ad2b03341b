/*
 * Ties the player's components to the game-wide input modes. Requests such as a dialogue or a
 * scripted action go out through PlayerInputClass, whose events come back to the handlers
 * subscribed in OnStart; these set movement, pointer and mouse look. The hub then adjusts what the
 * events do not cover, such as touch look. Timed work lives in two tasks, one for scripted control
 * and one shared by forced moves and turns. Component references are checked before use, so a
 * player lacking a part skips that effect.
 */
#include "foundation/core/player/PlayerManager.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/dialogue/DialogueTreeController.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/core/WorldLocal.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "foundation/ui/UIGuideDistance.h"
#include "player/CharacterInputs.h"
#include "player/ItemInHandAdjusment.h"
#include "player/Player_Action.h"
#include "player/Player_Animation.h"
#include "player/Player_Interaction.h"
#include "player/Player_ItemHandler.h"
#include "player/Player_Skin.h"
#include "player/PlayingDeviceSelector.h"
#include "player/ThirdPersonController.h"
#include "services/settings/SettingManager.h"

namespace TamrokCode::Player {

using Input::PlayerInputClass;

void PlayerManager::Describe(engine::Schema<PlayerManager>& schema) {
    using Self = PlayerManager;
    // PlayerControlledByScript, ForceMovePlayer and EquipSkin are bound to private wrappers here:
    // the first two pass an empty callback, the third unwraps an asset reference. `interaction`,
    // `anim` and `action` are not described and are filled by component lookup.
    schema.Field("locomotive", &Self::locomotive)
        .Field("anyDialogActive", &Self::anyDialogActive)
        .Field("playerFollowCam", &Self::playerFollowCam)
        .Field("animator", &Self::animator)
        .Field("playerInput", &Self::playerInput)
        .Field("itemHandler", &Self::itemHandler)
        .Field("skin", &Self::skin)
        .Field("questUIGuideDistance", &Self::questUIGuideDistance)
        .Field("cameraFokusFace", &Self::cameraFokusFace)
        .Field("baseCameraLookSensitivity", &Self::baseCameraLookSensitivity)
        .Field("isControlledByScript", &Self::isControlledByScript)
        .Field("isActivateCursor", &Self::isActivateCursor)
        .Field("vfxHaunt", &Self::vfxHaunt)
        .Field("playerName", &Self::playerName)
        .Operation("SetPlayerName", &Self::SetPlayerName)
        .Operation("DialogueStarted", &Self::DialogueStarted)
        .Operation("DialogueFinished", &Self::DialogueFinished)
        .Operation("PlayerDisableControll", &Self::PlayerDisableControll)
        .Operation("PlayerEnableControll", &Self::PlayerEnableControll)
        .Operation("SetCameraLook", &Self::SetCameraLook)
        .Operation("ActivateCursor", &Self::ActivateCursor)
        .Operation("ActivateFreeLook", &Self::ActivateFreeLook)
        .Operation("ActivatePlayerMove", &Self::ActivatePlayerMove)
        .Operation("SpeedSlowdown", &Self::SpeedSlowdown)
        .Operation("SpeedBackToNormal", &Self::SpeedBackToNormal)
        .Operation("PlayerControlledByScript", &Self::ControlledByScriptNow)
        .Operation("ForceMovePlayer", &Self::ForceMoveNow)
        .Operation("ForceRotatePlayer", &Self::ForceRotatePlayer)
        .Operation("EquipSkin", &Self::EquipSkinAsset)
        .Operation("SetEyelid", &Self::SetEyelid);
}

namespace {
WorldLocal<engine::Ref<PlayerManager>>& Hub() {
    static WorldLocal<engine::Ref<PlayerManager>> hub{engine::Ref<PlayerManager>()};
    return hub;
}

/// Played on a touch screen; keyboard and mouse when the scene has no device selector.
bool OnTouch() {
    const PlayingDeviceSelector* devices = PlayingDeviceSelector::TryGetInstance();
    return devices && devices->IsPlayingMobile();
}
}  // namespace

engine::Ref<PlayerManager> PlayerManager::instance() {
    return Hub().Get();
}

void PlayerManager::OnCreate() {
    Hub().Set(engine::Ref<PlayerManager>(this));
    locomotive = GetComponent<ThirdPersonController>();
    playerInput = GetComponent<CharacterInputs>();
    interaction = GetComponent<Player_Interaction>();
    anim = GetComponent<Player_Animation>();
    action = GetComponent<Player_Action>();
    // Unlike the five lookups above, which overwrite their references, these two keep one that is
    // already set.
    if (!itemHandler) itemHandler = GetComponent<Player_ItemHandler>();
    if (!skin) skin = GetComponent<Player_Skin>();
}

void PlayerManager::OnDestroy() {
    // A newer hub may have taken the place already; clearing it without this check would leave the
    // world without a hub.
    if (instance().Id() == Id()) Hub().Set({});
}

void PlayerManager::OnStart() {
    // Components added in code after the hub are found here.
    if (!locomotive) locomotive = GetComponent<ThirdPersonController>();
    if (!playerInput) playerInput = GetComponent<CharacterInputs>();
    if (!interaction) interaction = GetComponent<Player_Interaction>();
    if (!anim) anim = GetComponent<Player_Animation>();
    if (!action) action = GetComponent<Player_Action>();
    if (!itemHandler) itemHandler = GetComponent<Player_ItemHandler>();
    if (!skin) skin = GetComponent<Player_Skin>();
    // This event also announces driving, so movement is switched on in both cases. The handlers
    // capture `this`, so their subscriptions are held in the hub's own `modes_`.
    modes_ += PlayerInputClass::OnPlayerCharacterInput.Subscribe([this] {
        ActivatePlayerMove(true);
        FollowInputMode(false);
    });
    // A panel frees the pointer but leaves the movement flag alone, while the dialogue handler
    // below clears it too.
    modes_ += PlayerInputClass::OnPlayerUIInput.Subscribe([this] { FollowInputMode(true); });
    modes_ += PlayerInputClass::OnDialogInput.Subscribe([this] {
        ActivatePlayerMove(false);
        FollowInputMode(true);
    });
    modes_ += PlayerInputClass::OnPlayerWhileAction.Subscribe([this] { FollowInputMode(false); });
    using engine::dialogue::DialogueTreeController;
    modes_ += DialogueTreeController::OnAnyDialogueStarted.Subscribe(
        [this](DialogueTreeController&) { DialogueStarted(); });
    modes_ += DialogueTreeController::OnAnyDialogueFinished.Subscribe(
        [this](DialogueTreeController&, bool) { DialogueFinished(); });
    // The look speed set now; later changes come through the settings' event.
    if (const SettingManager* settings = SettingManager::TryGetInstance())
        SetCameraLook(settings->cameraSensitifitySet);
}

// Pointer and mouse look are opposites: a free pointer must not turn the camera.
// `isActivateCursor` is set on touch screens too, although ActivateCursor does nothing there, so
// IsNeedCursor still reports the mode.
void PlayerManager::FollowInputMode(bool freeCursor) {
    ActivateCursor(freeCursor);
    ActivateFreeLook(!freeCursor);
    isActivateCursor = freeCursor;
}

void PlayerManager::SetCameraLook(float percentSensitifity) {
    // With the base of 2, a setting of 0.5 gives 1, while 0.01 would give 0.02 and is raised to
    // 0.1, so the camera can still be turned at the lowest setting.
    if (ThirdPersonController* controller = locomotive.Get())
        controller->cameraLookSensitivity = std::max(0.1f, baseCameraLookSensitivity * percentSensitifity);
}

void PlayerManager::ActivateCursor(bool isActive) {
    if (OnTouch()) return;
    // The argument is inverted because SetCursorState takes true for a locked pointer.
    if (CharacterInputs* inputs = playerInput.Get()) inputs->SetCursorState(!isActive);
}

void PlayerManager::ActivateFreeLook(bool isActive) {
    CharacterInputs* inputs = playerInput.Get();
    if (!inputs) return;
    // Zeroed on touch screens as well, so a look value left from the previous mode does not carry
    // over; only the mouse switch depends on the device.
    inputs->look = engine::Vec2(0);
    if (!OnTouch()) inputs->cursorInputForLook = isActive;
}

void PlayerManager::ActivatePlayerMove(bool isCanMove) {
    if (ThirdPersonController* controller = locomotive.Get()) controller->isCanMove = isCanMove;
}

void PlayerManager::SpeedSlowdown(float percentSlow) {
    // The factor is replaced, not multiplied: 0.5 followed by 0.7 leaves 0.7, and one
    // SpeedBackToNormal ends the slowdown however often it was set.
    if (ThirdPersonController* controller = locomotive.Get()) controller->speedMultiplierGhost = percentSlow;
    if (engine::SceneObject* effect = vfxHaunt.Get()) effect->SetActive(true);
}

void PlayerManager::SpeedBackToNormal() {
    if (ThirdPersonController* controller = locomotive.Get()) controller->speedMultiplierGhost = 1;
    if (engine::SceneObject* effect = vfxHaunt.Get()) effect->SetActive(false);
}

void PlayerManager::ResetLook(bool touchLookEnabled) {
    CharacterInputs* inputs = playerInput.Get();
    if (!inputs) return;
    inputs->look = engine::Vec2(0);
    if (OnTouch()) inputs->virtualLookInputEnable = touchLookEnabled;
}

void PlayerManager::SetColliderActive(bool active) {
    if (auto* collider = GetComponent<engine::physics::CharacterController>()) collider->SetEnabled(active);
}

void PlayerManager::EquipSkin(const ItemData_Skin* skinData) {
    if (Player_Skin* worn = skin.Get()) worn->EquipSkin(skinData);
}

void PlayerManager::SetEyelid(float upper, float under) {
    if (Player_Skin* worn = skin.Get()) worn->SetEyelid(upper, under);
}

const ItemData_Skin* PlayerManager::GetCurrentSkin() const {
    const Player_Skin* worn = skin.Get();
    return worn ? worn->GetCurrentSkinData() : nullptr;
}

void PlayerManager::DialogueStarted() {
    anyDialogActive = true;
    // Raises the dialogue event, whose handler stops movement and frees the pointer. ResetLook
    // follows because that handler does not switch off the touch look area.
    PlayerInputClass::ActivateDialogueInput();
    ResetLook(false);
}

void PlayerManager::DialogueFinished() {
    anyDialogActive = false;
    // With a panel open this raises no event, so movement and pointer stay as the dialogue left
    // them until the mode is restored later.
    PlayerInputClass::CloseUIInput();
    ResetLook(true);
}

void PlayerManager::PlayerDisableControll() {
    // This is the same flag PlayerControlledByScript tests, so timed actions are refused while it
    // is set.
    isControlledByScript = true;
    ActivatePlayerMove(false);
    ActivateFreeLook(true);
}

void PlayerManager::PlayerEnableControll() {
    ActivatePlayerMove(true);
    ActivateFreeLook(true);
    isControlledByScript = false;
}

bool PlayerManager::PlayerControlledByScript(float controlledDuration,
                                             std::function<void()> onControllFinished) {
    // A second action is turned away rather than queued, since both would share `scripted_` and
    // the single control flag. The caller must check the result, because its callback is dropped
    // here.
    if (isControlledByScript) {
        engine::log::Warn("Ga bisa, lagi dicontrol script");
        return false;
    }
    isControlledByScript = true;
    ActivatePlayerMove(false);
    ActivateFreeLook(true);
    // The event's handler locks the pointer and turns mouse look on but does not touch movement,
    // which is why movement is stopped separately above.
    PlayerInputClass::ActivatePlayerWhileAction(true);
    ResetLook(true);
    scripted_ = After(controlledDuration, [this, finished = std::move(onControllFinished)] {
        // Movement is restored directly because CloseUIInput raises no event while a panel is
        // open, and the player would otherwise stay unable to walk.
        ActivatePlayerMove(true);
        ActivateFreeLook(true);
        // Cleared before the callback runs, so the callback finds the player no longer under
        // scripted control.
        isControlledByScript = false;
        PlayerInputClass::CloseUIInput();
        ResetLook(true);
        if (finished) finished();
        if (Player_Interaction* targeting = interaction.Get()) targeting->ResetDetectedInteractable();
    });
    return true;
}

void PlayerManager::ForceMovePlayer(engine::Vec3 target, float moveDuration, float minRadius,
                                    std::function<void()> onCompleted) {
    const engine::Vec3 from = Object().Position();
    engine::Vec3 destination = from;
    // With the player at x = 0, the target at x = 10 and a `minRadius` of 2, the direction is −1
    // and the destination 10 − 2 = 8. The strict comparison also keeps a zero-length vector out of
    // normalize when player and target coincide and `minRadius` is 0. Height is included, so the
    // path may rise or fall.
    if (glm::distance(from, target) > minRadius)
        destination = target + glm::normalize(from - target) * minRadius;
    const engine::Quat facing = Object().Rotation();
    SetColliderActive(false);
    forced_ =
        Start(ForcedMotion(from, destination, facing, facing, false, moveDuration, std::move(onCompleted)));
}

void PlayerManager::ForceRotatePlayer(engine::Vec3 target, float rotateDuration) {
    engine::Vec3 facing = target - Object().Position();
    // Dropping the height keeps the turn level. A target straight above or below then leaves no
    // heading, so the goal falls back to the present rotation and the turn merely runs out its
    // time.
    facing.y = 0;
    const engine::Vec3 at = Object().Position();
    const engine::Quat from = Object().Rotation();
    const engine::Quat goal = glm::length(facing) > 1e-5f ? engine::LookRotation(facing) : from;
    SetColliderActive(false);
    forced_ = Start(ForcedMotion(at, at, from, goal, true, rotateDuration, {}));
}

// The parameters are taken by value because the coroutine goes on after its caller has returned.
// Only the rotation or only the position is written, depending on `turns`, so the other stays free
// to change.
engine::Routine PlayerManager::ForcedMotion(engine::Vec3 from, engine::Vec3 to, engine::Quat turnFrom,
                                            engine::Quat turnTo, bool turns, float duration,
                                            std::function<void()> arrived) {
    const double start = GetTime().time;
    while (true) {
        const double passed = GetTime().time - start;
        // Progress comes from elapsed time, not from summed steps: 0.5 s into a 2 s move t is
        // 0.25, a quarter of the way. The cap at 1 makes the last step land exactly on the goal,
        // and a duration of zero or less arrives on the first pass.
        const float t = duration > 0 ? static_cast<float>(std::min(passed / duration, 1.0)) : 1.0f;
        if (turns)
            Object().SetRotation(glm::slerp(turnFrom, turnTo, t));
        else
            Object().SetPosition(glm::mix(from, to, t));
        if (t >= 1) break;
        co_await engine::NextFrame();
    }
    // The collider is on again before the callback runs. A motion that gets replaced does not
    // reach this point; its successor turns the collider back on.
    SetColliderActive(true);
    if (arrived) arrived();
}

}  // namespace TamrokCode::Player
