#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace TamrokCode::Player {

class CharacterInputs;
class Player_Animation;
class POVSelector;
class ThirdPersonController;

/// Aim mode and stone throwing: while aiming the body turns with the camera (third person) and the
/// held throw input throws a stone, one per `throwDelay`, from the hand at what the crosshair is on (the
/// view sits over the shoulder, so a stone thrown along it would pass beside the crosshair).
class Player_ThrowRock : public engine::Component {
public:
    static void Describe(engine::Schema<Player_ThrowRock>& schema);
    void OnStart() override;
    void OnUpdate(float dt) override;

    /// Aiming and throwing are possible only while active.
    void ActivateFeature(bool active) { isFeatureActive = active; }
    /// One frame later, unless a throw is under way, the body's facing goes back to the locomotion.
    void RevertBackRotateOverride();
    /// Starts a throw unless one is under way: the stone leaves after `throwDelay` seconds.
    void Throw();
    /// Hands the body's facing to this component (true) or back to the locomotion.
    void OverrideRotate(bool on);

    bool isFeatureActive = true;
    engine::Ref<POVSelector> pov;
    engine::Ref<CharacterInputs> _input;
    engine::Ref<ThirdPersonController> locomotive;
    engine::Ref<Player_Animation> anim;
    engine::Ref<engine::SceneObject> rockSpawnPointTPS;
    engine::Ref<engine::SceneObject> rockSpawnPointFPS;
    /// Seconds from the throw input to the stone's release.
    float throwDelay = 0.3f;
    /// The content template of the stone.
    std::string templateRock = "player/stone";
    /// The camera whose view the stone follows; the object tagged "MainCamera" when unset.
    engine::Ref<engine::SceneObject> mainCamera;
    /// Layers (bit i: layer i) whose triggers the crosshair can be on, besides anything solid: those the
    /// stone hits.
    int aimTriggerMask = 0;
    engine::EventSlot<> OnStartAim;
    engine::EventSlot<> OnFinishAim;
    bool isThrowing = false;
    bool isAimMode = false;

private:
    void ToggleAim(bool aim);
    void Release();
    /// The direction from `hand` to what the view from `eye` along `forward` is on; `forward` when that
    /// is nothing within range, too close to the hand or behind it.
    engine::Vec3 AimFrom(engine::Vec3 hand, engine::Vec3 eye, engine::Vec3 forward) const;
    bool ThirdPerson() const;
    void SetBool(const char* name, bool value);

    engine::Subscription aimMode_;
    /// Stones on their way; a release of aim does not stop them.
    std::vector<engine::Task> pending_;
    engine::Task revert_;
};

}  // namespace TamrokCode::Player
