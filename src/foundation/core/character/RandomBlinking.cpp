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
        float seconds = blinkDuration / 2;
        for (Leg leg : {Leg{1, 0}, Leg{0, 1}}) {
            float elapsed = 0;
            while (elapsed < seconds) {
                if (EyeLidSetter* lids = eyes.Get())
                    lids->SetEyeLidBoth(leg.from +
                                        std::clamp(elapsed / seconds, 0.0f, 1.0f) * (leg.to - leg.from));
                co_await engine::NextFrame();
                elapsed += GetTime().delta;
            }
            if (EyeLidSetter* lids = eyes.Get()) lids->SetEyeLidBoth(leg.to);
        }
    }
}

}  // namespace TamrokCode
