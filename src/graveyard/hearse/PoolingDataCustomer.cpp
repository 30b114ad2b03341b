/*
 * Keeps a small shuffled pool of customers and hands them out one at a time from the front.
 * GeneratePool builds it at start, again after a load and after graves are unlocked, and
 * GetNextCustomer builds it when the pool has run dry. Each build counts the unlocked graves and
 * lets DrawLimit turn that into how much of the catalogue may be drawn, so the order of
 * customersAllData decides who can appear early.
 */
#include "graveyard/hearse/PoolingDataCustomer.h"

#include <algorithm>

#include "foundation/core/TRSave.h"
#include "foundation/core/WaitForSecondsHelper.h"
#include "graveyard/registry/KuburanClass.h"

namespace TamrokCode {

namespace {
/// Seconds after a load before the pool is dealt again, so that the loaded graves are in place.
constexpr float kRegenerateAfterLoad = 1;
}  // namespace

void PoolingDataCustomer::Describe(engine::Schema<PoolingDataCustomer>& schema) {
    schema.Field("customersAllData", &PoolingDataCustomer::customersAllData)
        .Field("pool", &PoolingDataCustomer::pool)
        .Field("poolSize", &PoolingDataCustomer::poolSize)
        .Operation("GeneratePool", &PoolingDataCustomer::GeneratePool);
}

void PoolingDataCustomer::OnStart() {
    GeneratePool();
    loaded_ = TRSave::OnLoadedAll.Subscribe([this] {
        Run(WaitForSecondsHelper::WaitForSecondsWithCallback(kRegenerateAfterLoad,
                                                             [this] { GeneratePool(); }));
    });
    // The rebuild runs one frame after the unlock event rather than inside it, and discards
    // customers not yet dealt.
    lahatUnlocked_ = KuburanClass::OnAnyNewLahatUnlocked.Subscribe(
        [this] { Run(WaitForSecondsHelper::WaitForOneFrameWithCallback([this] { GeneratePool(); })); });
}

int PoolingDataCustomer::DrawLimit(int unlockedLahat, int catalogueLength) {
    // Graves unlocked -> how many entries short of the whole catalogue the draw stops.
    struct Step {
        int fromLahat;
        int shortBy;
    };
    // Ordered from most graves to fewest, because the loop stops at the first step reached; 9
    // graves with 20 entries match {8, 3} and give 17.
    static constexpr Step kSteps[] = {{15, 0}, {12, 1}, {10, 2}, {8, 3}, {6, 4}, {3, 5}, {2, 6}, {1, 7}};
    int limit = 1;
    for (const Step& step : kSteps)
        if (unlockedLahat >= step.fromLahat) {
            limit = catalogueLength - step.shortBy;
            break;
        }
    // A short catalogue can push the limit below zero: 4 entries with 2 graves give 4 - 6 = -2,
    // raised to 1.
    return std::clamp(limit, 1, std::max(catalogueLength, 1));
}

void PoolingDataCustomer::GeneratePool() {
    pool.clear();
    if (customersAllData.empty()) return;
    const int limit = DrawLimit(static_cast<int>(KuburanClass::GetAllUnlockedLahat().size()),
                                static_cast<int>(customersAllData.size()));
    // Entries are drawn with replacement, so one customer can be in the pool twice, and a limit of
    // 1 fills it with the first entry.
    while (static_cast<int>(pool.size()) < poolSize)
        pool.push_back(customersAllData[static_cast<size_t>(GetRandom().Range(0, limit))]);
    Shuffle(pool, GetRandom());
}

engine::AssetRef<Data_JenazahCustomer> PoolingDataCustomer::GetNextCustomer() {
    if (pool.empty()) GeneratePool();
    if (pool.empty()) return {};
    engine::AssetRef<Data_JenazahCustomer> next = pool.front();
    pool.erase(pool.begin());
    return next;
}

}  // namespace TamrokCode
