#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Asset.h"
#include "foundation/core/TRSingleton.h"
#include "foundation/core/economy/Currency.h"

namespace TamrokCode {

class AIPelayat;
class DataPelayat;
class IdlePointArea;
class ItemData_Skin;
class TimedActivation;

/// Brings mourners into the cemetery at a pace, head count and buying habit that grow in six tiers with
/// the unlocked graves; answers the base tip of any visitor by the skin it wears and hands out idle
/// points and the home point.
class PelayatManager : public TRSingleton<PelayatManager> {
public:
    static void Describe(engine::Schema<PelayatManager>& schema);
    static constexpr int kTierCount = 6;

    void OnStart() override;

    /// Spawns a type that the unlocked graves allow.
    void SpawnPelayatBasedOnIdentityUnlocked();
    /// Spawns one mourner of `dataPelayat` unless the cap is reached.
    void SpawnPelayat(const DataPelayat* dataPelayat);
    /// Takes the values of the tier of the unlocked graves.
    void ReBalanceSpawnRateAndAmount();
    /// The base tip of whoever wears `dataSkin`: the first type holding it; zero TR when none does.
    Currency GetPelayatTipValue(const ItemData_Skin* dataSkin) const;
    /// A walkable point of a random idle area; false when the area has none.
    bool GetRandomIdlePoint(engine::Vec3& point) const;
    void SetForceBuyFlower(bool isTrue) { isForceBuyFlower = isTrue; }

    /// The tier of `unlockedGraves`, 0 to 5.
    static int TierFor(int unlockedGraves);
    /// The exclusive upper bound of the type drawn among `typeCount` types; at least 1.
    static int TypeBoundFor(int unlockedGraves, int typeCount);
    /// How many mourners may be bound for the stall at once under `cap`: `stallShareOfCap` of it, and
    /// always at least one place left for visitors who do not buy.
    int StallPlacesFor(int cap) const;
    /// Mourners now walking to the stall or waiting in its line.
    int CountBoundForStall() const;
    /// A new mourner may set out for the stall.
    bool HasStallPlace() const;
    /// Live mourners, those walking home included.
    int PelayatCount() const;
    int Tier() const { return tier_; }

    std::vector<engine::Vec2> spawnRatesTimeRange;
    std::vector<int> pelayatMax;
    std::vector<float> chancesBuyingFlower;
    std::vector<float> chancesJiarahWithoutBuyingFlowers;
    engine::Ref<TimedActivation> timedActivationSpawnPelayat;
    std::vector<engine::AssetRef<DataPelayat>> allDataPelayat;
    int baseMaxCount = 10;
    int pelayatMaxCount = 10;
    float chanceBuyingFlower = 0.5f;
    float chanceMelayatWithoutFlower = 0.5f;
    /// An inactive mourner each spawn copies.
    engine::Ref<AIPelayat> templatePelayat;
    engine::Ref<engine::SceneObject> pelayatSpawnedParent;
    engine::Ref<engine::SceneObject> pelayatSpawnPosition;
    std::vector<engine::Ref<IdlePointArea>> idelPointArea;
    bool isForceBuyFlower = false;
    engine::Ref<engine::SceneObject> pelayatPositionPulang;
    /// Share of the current cap that may be bound for the stall at once.
    float stallShareOfCap = 0.5f;
    /// The live mourners in creation order, those walking home included.
    std::vector<engine::Ref<AIPelayat>> pelayatList;

private:
    void OnLoaded();
    void Remove(engine::Ref<AIPelayat> pelayat);

    int tier_ = 0;
    engine::Subscription loaded_;
    engine::Subscription unlocked_;
};

}  // namespace TamrokCode
