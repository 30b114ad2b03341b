#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Asset.h"
#include "foundation/core/TRSingleton.h"
#include "foundation/data/Data_JenazahCustomer.h"

namespace TamrokCode {

/// Deals the deceased customer of each new hearse from a small shuffled pool; the more graves are
/// unlocked, the further into the catalogue the pool reaches.
class PoolingDataCustomer : public TRSingleton<PoolingDataCustomer> {
public:
    static void Describe(engine::Schema<PoolingDataCustomer>& schema);
    void OnStart() override;

    /// The next customer; refills an empty pool first. Nothing only with an empty catalogue.
    engine::AssetRef<Data_JenazahCustomer> GetNextCustomer();
    /// Refills the pool from scratch with `poolSize` draws within the draw limit, then shuffles it.
    void GeneratePool();
    /// How many catalogue entries, counted from the first, a pool draws from with `unlockedLahat`
    /// graves unlocked out of a catalogue of `catalogueLength`; at least 1 (for a non-empty catalogue).
    static int DrawLimit(int unlockedLahat, int catalogueLength);

    template <typename T>
    static void Shuffle(std::vector<T>& list, engine::Random& random) {
        for (size_t i = 0; i < list.size(); ++i) {
            const auto j =
                static_cast<size_t>(random.Range(static_cast<int>(i), static_cast<int>(list.size())));
            std::swap(list[i], list[j]);
        }
    }

    /// The customers in the order they should first appear.
    std::vector<engine::AssetRef<Data_JenazahCustomer>> customersAllData;
    /// Still to be dealt, next first.
    std::vector<engine::AssetRef<Data_JenazahCustomer>> pool;
    int poolSize = 5;

private:
    engine::Subscription loaded_;
    engine::Subscription lahatUnlocked_;
};

}  // namespace TamrokCode
