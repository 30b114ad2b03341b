#pragma once

#include "foundation/core/ai/NpcAnimation.h"

namespace TamrokCode {

/// The animations of a ghost: the shared gestures and the queueing pose. The ghosts' own steps use
/// only the locomotion; the rest are there for content to call.
class NpcSetanAnimation : public NpcGestureAnimation {
public:
    static void Describe(engine::Schema<NpcSetanAnimation>& schema);
    void AnimationIdleNgantri1() { CallAnimation("Idle Ngantri 1", 1); }
};

}  // namespace TamrokCode
