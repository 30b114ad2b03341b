#pragma once

#include <cstdint>

namespace engine {

/// The game's one seeded random source (xoshiro256**). The same seed gives the same sequence.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    uint64_t Next();
    /// Uniform in [0, 1).
    float Value();
    /// Uniform whole number in [low, high); low when the range is empty.
    int Range(int low, int high);
    /// Uniform in [low, high).
    float Range(float low, float high);

private:
    uint64_t state_[4]{};
};

}  // namespace engine
