#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"
#include "player/swimming/SwimFsmBase.h"

namespace engine {
namespace animation {
class Animator;
class AnimatorController;
}  // namespace animation
namespace physics {
class CharacterController;
}
}  // namespace engine

namespace TamrokCode::Player {

class CharacterInputs;
class PlayerSwimMovement;
class SwimmingAnimation;
class ThirdPersonController;

/// Swimming on after taps: moves ahead, drops to idle when slow, tires when the energy is spent.
class SwimStateSwimming : public SwimFsmBase<PlayerSwimMovement> {
public:
    void EnterState(PlayerSwimMovement& owner) override;
    void Update(PlayerSwimMovement& owner) override;
    void ExitState(PlayerSwimMovement&) override {}
};

/// Drifting slowly: energy comes back; taps bring back the swimming state.
class SwimStateIdle : public SwimFsmBase<PlayerSwimMovement> {
public:
    void EnterState(PlayerSwimMovement& owner) override;
    void Update(PlayerSwimMovement& owner) override;
    void ExitState(PlayerSwimMovement&) override {}
};

/// Out of breath for `tiredDuration`: no headway, a flail; leaves with `tiredRegenerateEnergy` more.
class SwimStateTired : public SwimFsmBase<PlayerSwimMovement> {
public:
    void EnterState(PlayerSwimMovement& owner) override;
    void Update(PlayerSwimMovement& owner) override;
    void ExitState(PlayerSwimMovement& owner) override;
};

/// Out of the water: the walking animator and the locomotion back in charge.
class SwimStateExitSwim : public SwimFsmBase<PlayerSwimMovement> {
public:
    void EnterState(PlayerSwimMovement& owner) override;
    void Update(PlayerSwimMovement&) override {}
    void ExitState(PlayerSwimMovement&) override {}
};

/// Tap-to-swim: the locomotion is switched off, every tap adds speed and costs energy, the swimmer
/// goes straight ahead, slows by himself and tires for a while when the energy runs out.
class PlayerSwimMovement : public engine::Component {
public:
    static void Describe(engine::Schema<PlayerSwimMovement>& schema);
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate(float dt) override;

    void TransitionToState(SwimFsmBase<PlayerSwimMovement>& state);
    void StartSwimming();
    void ExitSwimming();
    /// A tap: more speed, and one energy spent while any is left.
    void TaptapIncreaseSpeed();
    void DecreaseEnergyBar();
    /// Regains energy by the frame time while below the maximum.
    void IncreaseEnergyBar();
    /// Counts the tiredness down by the frame time; true once it is over.
    bool CalculateTiredDuration();
    /// Speed falls by the frame time while not below 0.
    void UpdateDecreaseSpeed();
    /// Ahead by the speed squared times the frame time.
    void MoveForward();
    /// Along the move input, relative to the figure, by the speed times the frame time.
    void MoveCharacter();
    void CallOnSplashSwim();
    void CallOnForceStopVfx();
    void BackToWalkNormaly();
    void EnableTpcMovement();
    void DisableTpcMovement();
    void ChangeAnimatorToSwim();
    void ChangeAnimatorToNormal();
    void SetAnimationBlendValue();

    SwimFsmBase<PlayerSwimMovement>* currentState = nullptr;
    SwimStateSwimming swimStateSwimming;
    SwimStateIdle swimStateIdle;
    SwimStateTired swimStateTired;
    SwimStateExitSwim swimStateExitSwim;

    engine::Ref<engine::physics::CharacterController> characterController;
    engine::Ref<ThirdPersonController> thirdPersonController;
    /// Metres per second.
    float currentSwimmingSpeed = 0;
    /// Metres per second dividing idle from swimming.
    float speedFilterState = 1;
    float maxEnergyBar = 10;
    float currentenergyBar = 10;
    engine::Ref<SwimmingAnimation> swimmingAnimation;
    bool isAutoStartSwimmingState = false;
    float tapIncreaseValue = 0.4f;
    float tapDecreaseEnergy = 1;
    /// Seconds.
    float tiredDuration = 2;
    float tiredElapsedTime = 1;
    float tiredRegenerateEnergy = 4;
    /// The animator whose controller is swapped; the one on this object when unset.
    engine::Ref<engine::animation::Animator> animator;
    engine::AssetRef<engine::animation::AnimatorController> mainController;
    engine::AssetRef<engine::animation::AnimatorController> swimmingController;
    engine::EventSlot<> OnStartSwimmingState;
    engine::EventSlot<> OnStartIdleSwimState;
    engine::EventSlot<> OnSplashSwim;
    engine::EventSlot<> OnForceStopVfx;

    /// Metres per second at which a stroke splashes.
    static constexpr float kSplashSpeed = 2;

private:
    float FrameTime() const;
};

}  // namespace TamrokCode::Player
