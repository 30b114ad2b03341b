#pragma once

#include "foundation/core/ai/NpcAnimation.h"

namespace TamrokCode {

/// The animations of a ghost besides the common ones; each cross-fades on layer 1. The ghosts' own
/// steps use only the locomotion; the rest are there for content to call.
class NpcSetanAnimation : public NpcAnimation {
public:
    static void Describe(engine::Schema<NpcSetanAnimation>& schema);
    void AnimationKenaPukul() { CallAnimation("Kena Pukul", 1); }
    void AnimationIdleNgantri1() { CallAnimation("Idle Ngantri 1", 1); }
    void AnimationMelayat1() { CallAnimation("Melayat 1", 1); }
    void AnimationMelayat2() { CallAnimation("Melayat 2", 1); }
    void AnimationMelayat3() { CallAnimation("Melayat 3", 1); }
    void AnimationMelayatTaburBunga() { CallAnimation("Melayat Tabur Bunga", 1); }
    void AnimationMelayatNaruhBunga() { CallAnimation("MMelayat Naruh Bunga", 1); }
};

}  // namespace TamrokCode
