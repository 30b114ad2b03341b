#pragma once
// Prices of everything bought in the graveyard, tuned around the income of one burial cycle.

#include <cstdint>
#include <vector>

#include "engine/scene/Schema.h"

namespace TamrokCode {

/// The graveyard's price formulas and their constants. Every price is evaluated in double
/// precision, capped, then rounded as money (RoundMoney) into 32 bits.
class GraveBalancing {
public:
    static constexpr int32_t BuryIncome = 10000;
    static constexpr int32_t PilgrimIncome = 1000;
    static constexpr int32_t AvgPilgrims = 8;
    static constexpr float CycleSeconds = 180;
    static constexpr float BasePriceMultiplier = 1.2f;
    static constexpr int32_t EarlyEndIndex = 10;
    static constexpr float EarlyGrowth = 1.25f;
    static constexpr float LateGrowth = 1.3f;
    static constexpr float UpgradeBaseMultiplier = 0.8f;
    static constexpr float UpgradeGrowth = 1.35f;
    static constexpr float UpgradeGraveIndexScalePerStep = 0.25f;
    static constexpr float UpgradeGraveIndexScaleMax = 4;
    static constexpr int32_t MaxPallbearers = 8;
    static constexpr float PallbearerBaseMultiplier = 2.78f;
    static constexpr float PallbearerGrowth = 1.5f;
    /// The dearest a grave gets.
    static constexpr int32_t MaxGravePrice = 5000000;

    /// What the upgrade buttons of a grave stand for.
    enum class UpgradeId : int32_t {
        Kijing = 0,
        Nisan = 1,
        Pagar = 2,
        Lahat_Bush_1 = 3,
        Lahat_Bush_2 = 4,
        Lahat_Lamp_1 = 5,
        Lahat_Lamp_2 = 6,
    };

    /// The graveIndex-th grave (counting from 1); the first is free.
    static int32_t GetGraveUnlockPrice(int32_t graveIndex);
    /// The upgrade to `level` of a grave when `graveIndex` graves are unlocked; levels below 2 are free.
    static int32_t GetUpgradePriceByLevel(int32_t level, int32_t graveIndex);
    static int32_t GetUpgradePrice(UpgradeId id, int32_t graveIndex);
    /// The pallbearerIndex-th base (from 1); beyond MaxPallbearers priced as the last.
    static int32_t GetPallbearerPrice(int32_t pallbearerIndex);
    static int32_t GetNextPallbearerPrice(int32_t unlockedCount);
    /// The next `count` bases' prices in order, at least one, never beyond MaxPallbearers.
    static std::vector<int32_t> GetNextPallbearerPrices(int32_t unlockedCount, int32_t count);
    /// Their sum, held within 0..2147483647.
    static int32_t GetNextPallbearerBundleCost(int32_t unlockedCount, int32_t count);
    /// The plot bought as the unlockedKavlingAmount-th (the first is free).
    static int32_t GetUnlockKavlingPrice(int32_t unlockedKavlingAmount);
    /// Income of one cycle: a burial and its mourners.
    static float GetAverageRevenuePerCycle();
    /// Cycles to earn `price` back; infinite without revenue.
    static float EstimateRoiCycles(float price, float revenuePerCycle);
    static float RoiCyclesToMinutes(float roiCycles);
};

inline engine::EnumInfo DescribeEnum(GraveBalancing::UpgradeId*) {
    return {"UpgradeId",
            {{"Kijing", 0},
             {"Nisan", 1},
             {"Pagar", 2},
             {"Lahat_Bush_1", 3},
             {"Lahat_Bush_2", 4},
             {"Lahat_Lamp_1", 5},
             {"Lahat_Lamp_2", 6}}};
}

}  // namespace TamrokCode
