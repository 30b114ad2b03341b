#pragma once

#include <vector>

#include "engine/scene/Asset.h"
#include "foundation/core/economy/Currency.h"
#include "foundation/data/Data_JenazahCustomer.h"
#include "foundation/data/ItemData.h"

namespace engine {
class Random;
}

namespace TamrokCode {

/// A type of mourner: whose mourners they are, the tip of a visit, and their skins.
class DataPelayat : public engine::DataAsset {
public:
    static void Describe(engine::Schema<DataPelayat>& schema);

    bool isCommon() const { return jenazahIdentity == JenazahIdentity::COMMON; }
    /// A random skin of the pool, or nullptr when the pool is empty (only the type dressed from the
    /// pools needs them; its spawner checks that at load).
    const ItemData_Skin* GetRandomMale(engine::Random& random) const;
    const ItemData_Skin* GetRandomFemale(engine::Random& random) const;
    Currency GetPelayatTipAmount() const { return tipJiarah; }

    JenazahIdentity jenazahIdentity = JenazahIdentity::COMMON;
    /// The tip a mourner of this type pays for a visit.
    Currency tipJiarah;
    engine::AssetRef<ItemData_Skin> skinPelayatMale;
    engine::AssetRef<ItemData_Skin> skinPelayatFemale;
    std::vector<engine::AssetRef<ItemData_Skin>> allRandomMale;
    std::vector<engine::AssetRef<ItemData_Skin>> allRandomFemale;
};

}  // namespace TamrokCode
