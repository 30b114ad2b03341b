/*
 * Passes animation requests on to the animator the component refers to. The named animations of
 * both classes all end in CallAnimation, so the cross-fade time and the check for an absent
 * animator sit in one place. The locomotion blend takes its own path: it is read from and written
 * to a float of the animator, and no copy is kept here.
 */
#include "foundation/core/ai/NpcAnimation.h"

namespace TamrokCode {

namespace {
// The getter and the setter share this name; if they differed, NpcWalker would compare its blend
// with a different parameter from the one it writes.
constexpr const char* kLocomotion = "Locomotion";
}

void NpcAnimation::Describe(engine::Schema<NpcAnimation>& schema) {
    using Self = NpcAnimation;
    schema.Field("animator", &Self::animator)
        .Operation("CallAnimation", &Self::CallAnimation)
        .Operation("SetBlendLocomotionSpeed", &Self::SetBlendLocomotionSpeed)
        .Operation("AnimationLocomotion1", &Self::AnimationLocomotion1)
        .Operation("AnimationLocomotion2", &Self::AnimationLocomotion2)
        .Operation("AnimationLocomotion3", &Self::AnimationLocomotion3)
        .Operation("AnimationEmptyLayer0", &Self::AnimationEmptyLayer0)
        .Operation("AnimationEmptyLayer1", &Self::AnimationEmptyLayer1);
}

void NpcGestureAnimation::Describe(engine::Schema<NpcGestureAnimation>& schema) {
    using Self = NpcGestureAnimation;
    schema.Base<NpcAnimation>()
        .Operation("AnimationKenaPukul", &Self::AnimationKenaPukul)
        .Operation("AnimationMelayat1", &Self::AnimationMelayat1)
        .Operation("AnimationMelayat2", &Self::AnimationMelayat2)
        .Operation("AnimationMelayat3", &Self::AnimationMelayat3)
        .Operation("AnimationMelayatTaburBunga", &Self::AnimationMelayatTaburBunga)
        .Operation("AnimationMelayatNaruhBunga", &Self::AnimationMelayatNaruhBunga);
}

void NpcAnimation::CallAnimation(const std::string& nameAnimation, int layer) {
    if (engine::animation::Animator* playing = animator.Get())
        playing->CrossFade(nameAnimation, kCrossFadeSeconds, layer);
}

float NpcAnimation::GetBlendLocomotionSpeed() const {
    const engine::animation::Animator* playing = animator.Get();
    // Without an animator the answer is 0, which a caller cannot tell from standing.
    return playing ? playing->GetFloat(kLocomotion) : 0;
}

void NpcAnimation::SetBlendLocomotionSpeed(float blend) {
    if (engine::animation::Animator* playing = animator.Get()) playing->SetFloat(kLocomotion, blend);
}

}  // namespace TamrokCode
