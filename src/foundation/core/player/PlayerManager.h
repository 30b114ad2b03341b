#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace engine::animation {
class Animator;
}

namespace TamrokCode {
class ItemData_Skin;
class UIGuideDistance;
}  // namespace TamrokCode

namespace TamrokCode::Player {

class CharacterInputs;
class Player_Interaction;
class Player_Animation;
class Player_Action;
class Player_ItemHandler;
class Player_Skin;
class ThirdPersonController;

/// The player hub on the player's object: other parts reach the player's name and control state
/// through `instance`. It follows the input modes, dialogues, scripted control, and forced moves and
/// turns of the player.
class PlayerManager : public engine::Component {
public:
    static void Describe(engine::Schema<PlayerManager>& schema);
    /// The hub created last in this world; reads as absent once it is destroyed.
    static engine::Ref<PlayerManager> instance();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    const std::string& GetPlayerName() const { return playerName; }
    void SetPlayerName(const std::string& name) { playerName = name; }

    /// A dialogue started: dialogue input, until DialogueFinished.
    void DialogueStarted();
    /// A dialogue finished: back to walking or driving, unless a panel keeps its input.
    void DialogueFinished();
    /// Scripted control on: movement off, mouse look on. No timer.
    void PlayerDisableControll();
    /// Scripted control off: movement and mouse look on.
    void PlayerEnableControll();
    /// The locomotion's look sensitivity: `baseCameraLookSensitivity` × `percentSensitifity`, at least
    /// 0.1.
    void SetCameraLook(float percentSensitifity);
    /// Frees (true) or locks the pointer; keyboard and mouse only.
    void ActivateCursor(bool isActive);
    /// Zeroes the look input; on keyboard and mouse also lets mouse motion turn the camera or not.
    void ActivateFreeLook(bool isActive);
    void ActivatePlayerMove(bool isCanMove);
    /// The locomotion's ghost factor becomes `percentSlow` and `vfxHaunt` is shown.
    void SpeedSlowdown(float percentSlow);
    void SpeedBackToNormal();
    /// Hands control to a scripted action for `controlledDuration` seconds of game time (input "OnlyLook",
    /// heads-up display hidden), then gives it back, calls `onControllFinished` and has the targeting
    /// look for a target afresh. Refused, with its callback never run, while another scripted action
    /// has control; returns whether control was taken.
    bool PlayerControlledByScript(float controlledDuration, std::function<void()> onControllFinished);
    /// Moves the player at constant speed over `moveDuration` seconds to `minRadius` short of `target`
    /// on the line from the target towards the player (nowhere when already within `minRadius`), then
    /// calls `onCompleted`. The player's collider is off meanwhile. A new forced move or turn replaces
    /// one under way.
    void ForceMovePlayer(engine::Vec3 target, float moveDuration, float minRadius,
                         std::function<void()> onCompleted);
    /// Turns the player about the vertical axis to face `target` at constant angular speed over
    /// `rotateDuration` seconds, with the collider off meanwhile. A new forced move or turn replaces one
    /// under way.
    void ForceRotatePlayer(engine::Vec3 target, float rotateDuration);
    /// The keeper wears `skin` (none changes nothing).
    void EquipSkin(const ItemData_Skin* skin);
    /// The keeper's eyelids, 1 wide open and 0 shut, kept in the preferences.
    void SetEyelid(float upper, float under);
    /// The character skin the keeper wears, or nullptr: its `variable1` is his carrying factor and its
    /// `variable2` his digs per tap.
    const ItemData_Skin* GetCurrentSkin() const;

    /// Taken from the hub's own object when it is created, as are `playerInput`, `interaction`, `anim`,
    /// `action`, `itemHandler` and `skin`.
    engine::Ref<ThirdPersonController> locomotive;
    bool anyDialogActive = false;
    /// The transform the camera follows.
    engine::Ref<engine::SceneObject> playerFollowCam;
    /// The figure's animator in use; the view switch keeps it current.
    engine::Ref<engine::animation::Animator> animator;
    engine::Ref<Player_Interaction> interaction;
    engine::Ref<CharacterInputs> playerInput;
    engine::Ref<Player_ItemHandler> itemHandler;
    engine::Ref<Player_Skin> skin;
    engine::Ref<Player_Animation> anim;
    engine::Ref<Player_Action> action;
    /// The guide arrow of the quest givers; it is the keeper's one arrow, which also guides the coffin
    /// he carries.
    engine::Ref<UIGuideDistance> questUIGuideDistance;
    engine::Ref<engine::SceneObject> cameraFokusFace;
    float baseCameraLookSensitivity = 2;
    /// A scripted action has taken control.
    bool isControlledByScript = false;
    /// The pointer is free for panels or dialogue.
    bool isActivateCursor = false;
    /// Shown while a ghost slows the player.
    engine::Ref<engine::SceneObject> vfxHaunt;
    std::string playerName;

private:
    void EquipSkinAsset(engine::AssetRef<ItemData_Skin> skinData) { EquipSkin(skinData.Get()); }
    void ForceMoveNow(engine::Vec3 target, float moveDuration, float minRadius) {
        ForceMovePlayer(target, moveDuration, minRadius, {});
    }
    void ControlledByScriptNow(float controlledDuration) {
        (void)PlayerControlledByScript(controlledDuration, {});
    }

    /// Places the player along the way from `from` to `to` by the game time passed, arriving after
    /// `duration` seconds, then calls `arrived`.
    /// Pointer, mouse look and `isActivateCursor` for a new input mode: free for panels and dialogue.
    void FollowInputMode(bool freeCursor);
    /// Zeroes the look input and, on touch screens, lets the on-screen look area turn the camera or not.
    void ResetLook(bool touchLookEnabled);
    /// The player's character-controller collider takes part in physics (true) or not.
    void SetColliderActive(bool active);

    engine::Routine ForcedMotion(engine::Vec3 from, engine::Vec3 to, engine::Quat turnFrom,
                                 engine::Quat turnTo, bool turns, float duration,
                                 std::function<void()> arrived);

    engine::Subscriptions modes_;
    engine::Task scripted_;
    /// The forced move or turn under way; a new one replaces it.
    engine::Task forced_;
};

}  // namespace TamrokCode::Player
