/*
 * Registers the queueing pose as an operation on top of the schema of the shared gesture
 * animations.
 */
#include "visitors/ghosts/NpcSetanAnimation.h"

namespace TamrokCode {

void NpcSetanAnimation::Describe(engine::Schema<NpcSetanAnimation>& schema) {
    schema.Base<NpcGestureAnimation>().Operation("AnimationIdleNgantri1",
                                                 &NpcSetanAnimation::AnimationIdleNgantri1);
}

}  // namespace TamrokCode
