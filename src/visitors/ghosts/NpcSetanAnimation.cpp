#include "visitors/ghosts/NpcSetanAnimation.h"

namespace TamrokCode {

void NpcSetanAnimation::Describe(engine::Schema<NpcSetanAnimation>& schema) {
    schema.Base<NpcAnimation>()
        .Operation("AnimationKenaPukul", &NpcSetanAnimation::AnimationKenaPukul)
        .Operation("AnimationIdleNgantri1", &NpcSetanAnimation::AnimationIdleNgantri1)
        .Operation("AnimationMelayat1", &NpcSetanAnimation::AnimationMelayat1)
        .Operation("AnimationMelayat2", &NpcSetanAnimation::AnimationMelayat2)
        .Operation("AnimationMelayat3", &NpcSetanAnimation::AnimationMelayat3)
        .Operation("AnimationMelayatTaburBunga", &NpcSetanAnimation::AnimationMelayatTaburBunga)
        .Operation("AnimationMelayatNaruhBunga", &NpcSetanAnimation::AnimationMelayatNaruhBunga);
}

}  // namespace TamrokCode
