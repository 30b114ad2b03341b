/*
 * Computes graveyard prices from the income of one burial cycle: BuryIncome plus eight pilgrims,
 * 18000. Grave, upgrade and pallbearer prices multiply that income by a factor and a growth power,
 * then pass through Price; plot prices are a fixed table. The functions keep no state, so the
 * caller supplies each index or count.
 */
#include "graveyard/graves/GraveBalancing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/core/economy/Currency.h"

namespace TamrokCode {

namespace {

/// A price evaluated in double precision, capped at `cap` before it becomes money.
int32_t Price(double value, double cap = std::numeric_limits<int32_t>::max()) {
    return RoundMoney(std::min(value, cap));
}

double GraveBasePrice() {
    return (GraveBalancing::BuryIncome + GraveBalancing::PilgrimIncome * GraveBalancing::AvgPilgrims) *
           static_cast<double>(GraveBalancing::BasePriceMultiplier);
}

}  // namespace

// The second grave costs the base, about 21600, and the third about 27000. Growth switches to
// LateGrowth after the tenth, about 128700, so the eleventh is about 167400; the cap takes over
// from the 24th.
int32_t GraveBalancing::GetGraveUnlockPrice(int32_t graveIndex) {
    if (graveIndex < 2) return 0;
    const double base = GraveBasePrice();
    const double early = static_cast<double>(EarlyGrowth);
    if (graveIndex <= EarlyEndIndex) return Price(base * std::pow(early, graveIndex - 2));
    const double late = base * std::pow(early, EarlyEndIndex - 2) *
                        std::pow(static_cast<double>(LateGrowth), graveIndex - EarlyEndIndex);
    return Price(late, MaxGravePrice);
}

// The scale grows by a quarter per grave after the first and stops at 4, reached at 13 graves.
// Level 3 with 5 graves gives 1.35 * 14400 * 2, about 38880.
int32_t GraveBalancing::GetUpgradePriceByLevel(int32_t level, int32_t graveIndex) {
    if (level < 2) return 0;
    const double scale =
        std::min(1.0 + static_cast<double>(UpgradeGraveIndexScalePerStep) * std::max(graveIndex - 1, 0),
                 static_cast<double>(UpgradeGraveIndexScaleMax));
    const double base = GetAverageRevenuePerCycle() * static_cast<double>(UpgradeBaseMultiplier);
    return Price(std::pow(static_cast<double>(UpgradeGrowth), level - 2) * base * scale);
}

// Lahat_Bush_1 to Lahat_Lamp_2 map to levels 2 to 5; the other ids use level 1 and are therefore
// free.
int32_t GraveBalancing::GetUpgradePrice(UpgradeId id, int32_t graveIndex) {
    const int32_t value = static_cast<int32_t>(id);
    if (value >= static_cast<int32_t>(UpgradeId::Lahat_Bush_1) &&
        value <= static_cast<int32_t>(UpgradeId::Lahat_Lamp_2))
        return GetUpgradePriceByLevel(value - 1, graveIndex);
    return GetUpgradePriceByLevel(1, graveIndex);
}

int32_t GraveBalancing::GetPallbearerPrice(int32_t pallbearerIndex) {
    const int32_t n = std::min(pallbearerIndex, MaxPallbearers);
    const int32_t exponent = n < 2 ? 0 : n - 1;
    const double base = GetAverageRevenuePerCycle() * static_cast<double>(PallbearerBaseMultiplier);
    return Price(base * std::pow(static_cast<double>(PallbearerGrowth), exponent));
}

int32_t GraveBalancing::GetNextPallbearerPrice(int32_t unlockedCount) {
    return GetPallbearerPrice(std::clamp(unlockedCount + 1, 1, MaxPallbearers));
}

// With 6 unlocked and 5 asked for, start is 7 and end is 8, so two prices come back. With all 8
// unlocked the eighth price is returned again, not an empty list.
std::vector<int32_t> GraveBalancing::GetNextPallbearerPrices(int32_t unlockedCount, int32_t count) {
    const int32_t start = std::clamp(unlockedCount + 1, 1, MaxPallbearers);
    const int32_t end = std::min(start + std::max(count, 1) - 1, MaxPallbearers);
    std::vector<int32_t> prices;
    for (int32_t n = start; n <= end; ++n) prices.push_back(GetPallbearerPrice(n));
    return prices;
}

int32_t GraveBalancing::GetNextPallbearerBundleCost(int32_t unlockedCount, int32_t count) {
    int64_t sum = 0;
    for (int32_t price : GetNextPallbearerPrices(unlockedCount, count)) sum += price;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

// Counts outside 1 to 4, zero included, get the default price.
int32_t GraveBalancing::GetUnlockKavlingPrice(int32_t unlockedKavlingAmount) {
    switch (unlockedKavlingAmount) {
        case 1:
            return 0;
        case 2:
            return 100000;
        case 3:
            return 1000000;
        case 4:
            return 1500000;
        default:
            return 2000000;
    }
}

float GraveBalancing::GetAverageRevenuePerCycle() {
    return static_cast<float>(BuryIncome + PilgrimIncome * AvgPilgrims);
}

float GraveBalancing::EstimateRoiCycles(float price, float revenuePerCycle) {
    if (revenuePerCycle <= 0) return std::numeric_limits<float>::infinity();
    return price / revenuePerCycle;
}

float GraveBalancing::RoiCyclesToMinutes(float roiCycles) {
    return roiCycles * (CycleSeconds / 60);
}

}  // namespace TamrokCode
