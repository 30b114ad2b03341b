/*
 * Expands one seed into four 64-bit words of state, then steps them with shifts, rotates and xors;
 * the ranged draws scale or reduce a single Next().
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::Seed(uint64_t seed) {
    for (auto& s : state_) s = SplitMix(seed);
}

uint64_t Random::Next() {
    uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

float Random::Value() {
    // The top 24 bits convert to float exactly, so the largest result is (2^24 - 1) / 2^24, still
    // below 1.
    return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24);
}

int Random::Range(int low, int high) {
    // An empty range returns without drawing, so the sequence does not advance.
    if (high <= low) return low;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low);
    return static_cast<int>(low + static_cast<int64_t>(Next() % span));
}

float Random::Range(float low, float high) {
    return low + (high - low) * Value();
}

}  // namespace engine
