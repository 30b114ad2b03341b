#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/character/EyeLidSetter.h"

namespace TamrokCode {

/// Blinks a figure's eyes for ever at random intervals drawn from the world's random source.
class RandomBlinking : public engine::Component {
public:
    static void Describe(engine::Schema<RandomBlinking>& schema);
    void OnStart() override;

    engine::Ref<EyeLidSetter> eyes;
    /// Seconds from open to shut and open again.
    float blinkDuration = 0.1f;
    /// Seconds between blinks, both ends possible.
    float minTimeBetweenBlinks = 2;
    float maxTimeBetweenBlinks = 5;

private:
    /// Waits, then shuts both lids over half the blink and opens them over the other half.
    engine::Routine Blinks();
};

}  // namespace TamrokCode
