/*
 * Retimes a list of pop-ins and starts them in a staggered row: Set schedules one delayed Play for
 * each live entry and keeps the tasks in pops_.
 */
#include "services/dev/DebugSetAnimationPopDelay.h"

namespace TamrokCode {

void DebugSetAnimationPopDelay::Describe(engine::Schema<DebugSetAnimationPopDelay>& schema) {
    using Self = DebugSetAnimationPopDelay;
    schema.Field("allAnim", &Self::allAnim)
        .Field("setFirstDelay", &Self::setFirstDelay)
        .Field("setIntervalEach", &Self::setIntervalEach)
        .Field("setDuration", &Self::setDuration)
        .Operation("Set", &Self::Set);
}

void DebugSetAnimationPopDelay::Set() {
    pops_.clear();
    for (size_t i = 0; i < allAnim.size(); ++i) {
        engine::ui::UiPopIn* popIn = allAnim[i].Get();
        // An empty entry still uses up its place: with the default timings, entry 2 plays after
        // 0.10 seconds even when entry 1 is unset.
        if (!popIn) continue;
        popIn->seconds = setDuration;
        engine::Ref<engine::ui::UiPopIn> target = popIn;
        pops_.push_back(After(setFirstDelay + static_cast<double>(i) * setIntervalEach, [target] {
            if (engine::ui::UiPopIn* pop = target.Get()) pop->Play();
        }));
    }
}

}  // namespace TamrokCode
