#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "player/swimming/SwimFsmBase.h"

namespace engine {
namespace animation {
class Animator;
class AnimatorController;
}  // namespace animation
namespace audio {
class FeedbackPlayer;
}
namespace physics {
class CharacterController;
}
}  // namespace engine

namespace TamrokCode::Player {

class PlayerSwimmingNormal;
class SwimmingAnimation;
class ThirdPersonController;

/// On foot: the walking animator and footsteps.
class NormalSwimStateWalk : public SwimFsmBase<PlayerSwimmingNormal> {
public:
    void EnterState(PlayerSwimmingNormal& owner) override;
    void Update(PlayerSwimmingNormal&) override {}
    void ExitState(PlayerSwimmingNormal&) override {}
};

/// In the water: the swimming animator blended on the speed, ripples, the splash going in and the
/// swimming loop while moving.
class NormalSwimStateSwim : public SwimFsmBase<PlayerSwimmingNormal> {
public:
    void EnterState(PlayerSwimmingNormal& owner) override;
    void Update(PlayerSwimmingNormal& owner) override;
    void ExitState(PlayerSwimmingNormal& owner) override;
};

/// Ordinary swimming: the locomotion keeps moving the player, and touching a `SwimmingSurface`
/// switches him to the swimming clips, sounds and ripples until he leaves it.
class PlayerSwimmingNormal : public engine::Component {
public:
    static void Describe(engine::Schema<PlayerSwimmingNormal>& schema);
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate(float dt) override;
    void OnContactEnter(const engine::Contact& contact) override;
    void OnContactExit(const engine::Contact& contact) override;

    void TransitionToState(SwimFsmBase<PlayerSwimmingNormal>& state);
    void StartSwim();
    void StartWalk();
    void DisableTpcMovement();
    void EnableTpcMovement();
    void ChangeAnimatorToSwim();
    void ChangeAnimatorToNormal();

    bool IsSwimming() const { return currentState == &swimStateSwim; }
    /// Horizontal speed of the character controller, metres per second.
    float Speed() const;

    SwimFsmBase<PlayerSwimmingNormal>* currentState = nullptr;
    NormalSwimStateWalk swimStateWalk;
    NormalSwimStateSwim swimStateSwim;

    engine::Ref<engine::physics::CharacterController> characterController;
    engine::Ref<ThirdPersonController> thirdPersonController;
    engine::Ref<SwimmingAnimation> swimmingAnimation;
    /// The animator whose controller is swapped; the one on this object when unset.
    engine::Ref<engine::animation::Animator> animator;
    engine::AssetRef<engine::animation::AnimatorController> mainController;
    engine::AssetRef<engine::animation::AnimatorController> swimmingController;
    engine::Ref<engine::SceneObject> vfxSwimmingIdle;
    engine::Ref<engine::SceneObject> vfxSwimmingForward;
    engine::Ref<engine::SceneObject> vfxSwimmingEnterWater;
    /// The splash going in.
    engine::Ref<engine::audio::FeedbackPlayer> sfxNyeburKeAir;
    /// The swimming loop, heard while moving in the water.
    engine::Ref<engine::audio::FeedbackPlayer> sfxBerenang;
    bool isPlaySfxSwim = false;

    /// Seconds after enabling at which the walking state is entered.
    static constexpr float kFirstWalkDelay = 1;
    /// Metres per second: slower counts as treading water (idle ripples), faster as swimming on.
    static constexpr float kForwardSpeed = 1;
    /// Metres per second below which the swimmer counts as still (the loop sound stops).
    static constexpr float kStillSpeed = 0.05f;

private:
    friend class NormalSwimStateSwim;
    static void Show(engine::Ref<engine::SceneObject>& vfx, bool shown);

    /// Water surfaces touched now; swimming lasts while any is.
    int surfacesTouched_ = 0;
    engine::Task firstWalk_;
};

}  // namespace TamrokCode::Player
