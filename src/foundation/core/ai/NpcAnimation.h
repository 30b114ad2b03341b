#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace TamrokCode {

/// The animation side of a character that runs its own state machine: cross-fades and the locomotion
/// blend of its one animator. Each character's wrapper adds its own named animations.
class NpcAnimation : public engine::Component {
public:
    static void Describe(engine::Schema<NpcAnimation>& schema);
    /// Seconds of every cross-fade.
    static constexpr float kCrossFadeSeconds = 0.5f;

    /// Cross-fades to the state `nameAnimation` on `layer`; nothing without an animator.
    void CallAnimation(const std::string& nameAnimation, int layer);
    /// The animator float "Locomotion": 0 standing, 0.5 walking, 1 running.
    float GetBlendLocomotionSpeed() const;
    void SetBlendLocomotionSpeed(float blend);
    void AnimationLocomotion1() { CallAnimation("Locomotion 1", 0); }
    void AnimationLocomotion2() { CallAnimation("Locomotion 2", 0); }
    void AnimationLocomotion3() { CallAnimation("Locomotion 3", 0); }
    void AnimationEmptyLayer0() { CallAnimation("Empty", 0); }
    void AnimationEmptyLayer1() { CallAnimation("Empty", 1); }

    engine::Ref<engine::animation::Animator> animator;
};

/// The gestures that ghosts, thieves and couple mourners share, each cross-fading on layer 1: flinching
/// at a hit, the three mourning poses, strewing and laying a flower.
class NpcGestureAnimation : public NpcAnimation {
public:
    static void Describe(engine::Schema<NpcGestureAnimation>& schema);
    void AnimationKenaPukul() { CallAnimation("Kena Pukul", 1); }
    void AnimationMelayat1() { CallAnimation("Melayat 1", 1); }
    void AnimationMelayat2() { CallAnimation("Melayat 2", 1); }
    void AnimationMelayat3() { CallAnimation("Melayat 3", 1); }
    void AnimationMelayatTaburBunga() { CallAnimation("Melayat Tabur Bunga", 1); }
    void AnimationMelayatNaruhBunga() { CallAnimation("Melayat Naruh Bunga", 1); }
};

}  // namespace TamrokCode
