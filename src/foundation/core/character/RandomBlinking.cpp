#include "foundation/core/character/RandomBlinking.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace TamrokCode {

void RandomBlinking::Describe(engine::Schema<RandomBlinking>& schema) {
    using Self = RandomBlinking;
    schema.Field("eyes", &Self::eyes)
        .Field("blinkDuration", &Self::blinkDuration)
        .Field("minTimeBetweenBlinks", &Self::minTimeBetweenBlinks)
        .Field("maxTimeBetweenBlinks", &Self::maxTimeBetweenBlinks);
}

void RandomBlinking::OnStart() {
    Run(Blinks());
}

engine::Routine RandomBlinking::Blinks() {
    struct Leg {
        float from, to;
    };
    for (;;) {
        co_await engine::Seconds(
            GetRandom().Range(minTimeBetweenBlinks, std::max(maxTimeBetweenBlinks, minTimeBetweenBlinks)));
        EyeLidSetter* start = eyes.Get();
        if (!start) continue;
        // A blink shuts the lids from where they were asked to be and opens them to there again, so a
        // figure whose lids were set (the keeper's choice) keeps them.
        const float upper = start->upperEyelid;
        const float lower = start->lowerEyelid;
        float setUpper = upper;
        float setLower = lower;
        auto open = [&](float share) {
            EyeLidSetter* lids = eyes.Get();
            if (!lids) return false;
            // Someone else set the lids meanwhile: theirs stand.
            if (lids->upperEyelid != setUpper || lids->lowerEyelid != setLower) return false;
            setUpper = upper * share;
            setLower = lower * share;
            lids->SetEyelidValue(setUpper, setLower);
            return true;
        };
        float seconds = blinkDuration / 2;
        bool blinking = true;
        for (Leg leg : {Leg{1, 0}, Leg{0, 1}}) {
            float elapsed = 0;
            while (blinking && elapsed < seconds) {
                blinking = open(leg.from + std::clamp(elapsed / seconds, 0.0f, 1.0f) * (leg.to - leg.from));
                co_await engine::NextFrame();
                elapsed += GetTime().delta;
            }
            if (blinking) blinking = open(leg.to);
        }
    }
}

}  // namespace TamrokCode
