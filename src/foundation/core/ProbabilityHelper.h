#pragma once

namespace engine {
class Random;
}

namespace TamrokCode {

/// Chance tests drawn from the world's one random source.
class ProbabilityHelper {
public:
    /// True when a uniform draw in [0, 1) is below `chance` clamped to [0, 1]: 0 never, 1 always.
    static bool GetChance(float chance);
    static bool GetChance(engine::Random& random, float chance);
    /// True when a uniform draw in [0, maxWeight) is below `weight` clamped to [0, maxWeight]; false
    /// when `maxWeight` is not positive.
    static bool GetWeightedChance(float weight, float maxWeight);
    static bool GetWeightedChance(engine::Random& random, float weight, float maxWeight);
};

}  // namespace TamrokCode
