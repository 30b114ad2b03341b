/*
 * Decides random chances by comparing one draw with a clamped limit; the overloads without a
 * random source use the current world's, so they need a world.
 */
#include "foundation/core/ProbabilityHelper.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/World.h"

namespace TamrokCode {

bool ProbabilityHelper::GetChance(float chance) {
    return GetChance(engine::World::Current().random, chance);
}

bool ProbabilityHelper::GetChance(engine::Random& random, float chance) {
    return random.Value() < std::clamp(chance, 0.0f, 1.0f);
}

bool ProbabilityHelper::GetWeightedChance(float weight, float maxWeight) {
    return GetWeightedChance(engine::World::Current().random, weight, maxWeight);
}

bool ProbabilityHelper::GetWeightedChance(engine::Random& random, float weight, float maxWeight) {
    // Written as a negation so that NaN is rejected too.
    if (!(maxWeight > 0)) return false;
    // Weight 3 of 4 succeeds for draws below 3, about 75% of the time.
    return random.Range(0.0f, maxWeight) < std::clamp(weight, 0.0f, maxWeight);
}

}  // namespace TamrokCode
