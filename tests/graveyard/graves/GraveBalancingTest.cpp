// The graveyard's prices as tables: graves, upgrades, pallbearer bases and plots, capped before they
// become 32-bit money.

#include <gtest/gtest.h>

#include <limits>

#include "graveyard/graves/GraveBalancing.h"

namespace {

using TamrokCode::GraveBalancing;

struct PriceRow {
    int first;
    int second;
    int32_t price;
};

TEST(GraveBalancingTest, GravePricesGrowEarlyThenLateAndStopAtFiveMillion) {
    const PriceRow rows[] = {{0, 0, 0},
                             {1, 0, 0},
                             {2, 0, 21600},
                             {3, 0, 27000},
                             {10, 0, 128746},
                             {11, 0, 167370},
                             {12, 0, 217581},
                             {23, 0, 3899395},
                             {24, 0, 5000000},
                             {100, 0, 5000000},
                             {std::numeric_limits<int>::max(), 0, 5000000}};
    for (const PriceRow& row : rows)
        EXPECT_EQ(GraveBalancing::GetGraveUnlockPrice(row.first), row.price) << row.first;
}

TEST(GraveBalancingTest, UpgradePricesScaleWithTheUnlockedGravesUpToFourTimes) {
    const PriceRow rows[] = {
        {0, 5, 0},
        {1, 5, 0},
        {2, 1, 14400},
        {2, 0, 14400},
        {3, 1, 19440},
        {5, 1, 35429},
        {2, 13, 57600},
        {5, 13, 141718},
        {4, 20, 104976},
        // Far beyond any real level the price holds at the largest amount instead of wrapping.
        {1000, 13, std::numeric_limits<int32_t>::max()}};
    for (const PriceRow& row : rows)
        EXPECT_EQ(GraveBalancing::GetUpgradePriceByLevel(row.first, row.second), row.price)
            << row.first << " at " << row.second;
    EXPECT_EQ(GraveBalancing::GetUpgradePrice(GraveBalancing::UpgradeId::Lahat_Bush_1, 1), 14400);
    EXPECT_EQ(GraveBalancing::GetUpgradePrice(GraveBalancing::UpgradeId::Nisan, 13), 0);
}

TEST(GraveBalancingTest, PallbearerBasesGrowByHalfAndBeyondTheEighthCostAsTheEighth) {
    const PriceRow rows[] = {{0, 0, 50040},  {1, 0, 50040},  {2, 0, 75060},
                             {3, 0, 112590}, {8, 0, 854980}, {9, 0, 854980}};
    for (const PriceRow& row : rows)
        EXPECT_EQ(GraveBalancing::GetPallbearerPrice(row.first), row.price) << row.first;
    EXPECT_EQ(GraveBalancing::GetNextPallbearerPrice(0), 50040);
    EXPECT_EQ(GraveBalancing::GetNextPallbearerPrices(7, 5), (std::vector<int32_t>{854980}));
    EXPECT_EQ(GraveBalancing::GetNextPallbearerPrices(0, 0).size(), 1u);
    EXPECT_EQ(GraveBalancing::GetNextPallbearerBundleCost(0, 8), 2464861);
}

TEST(GraveBalancingTest, PlotsHaveFixedPricesAndAnyOtherNumberCostsTwoMillion) {
    const PriceRow rows[] = {{1, 0, 0},       {2, 0, 100000},  {3, 0, 1000000}, {4, 0, 1500000},
                             {5, 0, 2000000}, {0, 0, 2000000}, {-3, 0, 2000000}};
    for (const PriceRow& row : rows)
        EXPECT_EQ(GraveBalancing::GetUnlockKavlingPrice(row.first), row.price) << row.first;
}

TEST(GraveBalancingTest, TuningAidsAgreeWithOneCycleOfIncome) {
    EXPECT_EQ(GraveBalancing::GetAverageRevenuePerCycle(), 18000);
    EXPECT_FLOAT_EQ(GraveBalancing::EstimateRoiCycles(36000, 18000), 2);
    EXPECT_EQ(GraveBalancing::EstimateRoiCycles(1, 0), std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(GraveBalancing::RoiCyclesToMinutes(2), 6);
}

}  // namespace
