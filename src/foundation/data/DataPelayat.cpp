/*
 * Holds the settings for visitors and picks random skins for them from a male and a female pool,
 * using the caller's generator. The picks read only the allRandom lists.
 */
#include "foundation/data/DataPelayat.h"

#include "engine/core/Random.h"

namespace TamrokCode {

namespace {
const ItemData_Skin* PickSkin(const std::vector<engine::AssetRef<ItemData_Skin>>& pool,
                              engine::Random& random) {
    // An empty pool has no valid index, so callers must expect null.
    if (pool.empty()) return nullptr;
    // The size is passed as an excluded upper bound: three skins give index 0, 1 or 2.
    return pool[static_cast<size_t>(random.Range(0, static_cast<int>(pool.size())))].Get();
}
}  // namespace

void DataPelayat::Describe(engine::Schema<DataPelayat>& schema) {
    schema.Field("jenazahIdentity", &DataPelayat::jenazahIdentity)
        .Field("tipJiarah", &DataPelayat::tipJiarah)
        .Field("skinPelayatMale", &DataPelayat::skinPelayatMale)
        .Field("skinPelayatFemale", &DataPelayat::skinPelayatFemale)
        .Field("allRandomMale", &DataPelayat::allRandomMale)
        .Field("allRandomFemale", &DataPelayat::allRandomFemale);
}

const ItemData_Skin* DataPelayat::GetRandomMale(engine::Random& random) const {
    return PickSkin(allRandomMale, random);
}

const ItemData_Skin* DataPelayat::GetRandomFemale(engine::Random& random) const {
    return PickSkin(allRandomFemale, random);
}

}  // namespace TamrokCode
