/*
 * Spawns single mourners and scales their traffic with the number of unlocked graves. That number
 * picks a tier, which indexes four lists for the spawn interval, the cap and the two flower
 * chances; separately, it limits how far into the type list a spawn may draw. The tier is worked
 * out again after a load, after a grave is unlocked and before each spawn. The list of mourners
 * holds references that can go empty, so counts skip the dead ones, and the cap and the stall's
 * share are both measured against it. A mourner leaves through the callback given to it at setup.
 */
#include "visitors/mourners/PelayatManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/core/TRSave.h"
#include "foundation/core/scene/TimedActivation.h"
#include "foundation/data/DataPelayat.h"
#include "graveyard/registry/IdlePointArea.h"
#include "graveyard/registry/KuburanClass.h"
#include "visitors/mourners/AIPelayat.h"

namespace TamrokCode {

void PelayatManager::Describe(engine::Schema<PelayatManager>& schema) {
    schema.Field("spawnRatesTimeRange", &PelayatManager::spawnRatesTimeRange)
        .Field("pelayatMax", &PelayatManager::pelayatMax)
        .Field("chancesBuyingFlower", &PelayatManager::chancesBuyingFlower)
        .Field("chancesJiarahWithoutBuyingFlowers", &PelayatManager::chancesJiarahWithoutBuyingFlowers)
        .Field("timedActivationSpawnPelayat", &PelayatManager::timedActivationSpawnPelayat)
        .Field("allDataPelayat", &PelayatManager::allDataPelayat)
        .Field("baseMaxCount", &PelayatManager::baseMaxCount)
        .Field("pelayatMaxCount", &PelayatManager::pelayatMaxCount)
        .Field("chanceBuyingFlower", &PelayatManager::chanceBuyingFlower)
        .Field("chanceMelayatWithoutFlower", &PelayatManager::chanceMelayatWithoutFlower)
        .Field("templatePelayat", &PelayatManager::templatePelayat)
        .Field("pelayatSpawnedParent", &PelayatManager::pelayatSpawnedParent)
        .Field("pelayatSpawnPosition", &PelayatManager::pelayatSpawnPosition)
        .Field("idelPointArea", &PelayatManager::idelPointArea)
        .Field("isForceBuyFlower", &PelayatManager::isForceBuyFlower)
        .Field("pelayatPositionPulang", &PelayatManager::pelayatPositionPulang)
        .Field("stallShareOfCap", &PelayatManager::stallShareOfCap)
        .Property("pelayatCount", &PelayatManager::PelayatCount)
        .Property("boundForStall", &PelayatManager::CountBoundForStall)
        .Property("tier", &PelayatManager::Tier)
        .Operation("SpawnPelayatBasedOnIdentityUnlocked",
                   &PelayatManager::SpawnPelayatBasedOnIdentityUnlocked)
        .Operation("ReBalanceSpawnRateAndAmount", &PelayatManager::ReBalanceSpawnRateAndAmount)
        .Operation("SetForceBuyFlower", &PelayatManager::SetForceBuyFlower);
}

void PelayatManager::OnStart() {
    // Must come before the first rebalance, which overwrites pelayatMaxCount with the tier's
    // value.
    baseMaxCount = pelayatMaxCount;
    // Short lists are only reported here; the rebalance copes with them by using their last entry.
    const auto shortOf = [](size_t size) { return size < static_cast<size_t>(kTierCount); };
    if (shortOf(spawnRatesTimeRange.size()) || shortOf(pelayatMax.size()) ||
        shortOf(chancesBuyingFlower.size()) || shortOf(chancesJiarahWithoutBuyingFlowers.size()))
        engine::log::Error("{}: every tier list needs {} entries", Object().Name(), kTierCount);
    if (allDataPelayat.empty()) engine::log::Error("{}: no mourner types", Object().Name());
    // No tier is applied at start: the configured values stand until a load, an unlock or a spawn
    // triggers the first rebalance.
    loaded_ = TRSave::OnLoadedAll.Subscribe([this] { OnLoaded(); });
    unlocked_ = KuburanClass::OnAnyNewLahatUnlocked.Subscribe([this] { ReBalanceSpawnRateAndAmount(); });
}

void PelayatManager::OnLoaded() {
    ReBalanceSpawnRateAndAmount();
}

// Thresholds are tested from the highest down, so the first match wins: 11 graves fail 20, 16 and
// 12 and give tier 2.
int PelayatManager::TierFor(int unlockedGraves) {
    if (unlockedGraves >= 20) return 5;
    if (unlockedGraves >= 16) return 4;
    if (unlockedGraves >= 12) return 3;
    if (unlockedGraves >= 8) return 2;
    if (unlockedGraves >= 4) return 1;
    return 0;
}

// Returns an exclusive upper index into the type list, so the order of that list decides which
// types appear early. With 10 types, 5 graves give 10 - 5 = 5, that is entries 0 to 4, while no
// graves leave only entry 0. With 5 types and 2 graves, 5 - 6 = -1 is raised to 1. The lower limit
// drops to 0 for an empty list, because clamp needs its low end not to exceed its high end.
int PelayatManager::TypeBoundFor(int unlockedGraves, int typeCount) {
    int bound = 1;
    if (unlockedGraves >= 15)
        bound = typeCount;
    else if (unlockedGraves >= 12)
        bound = typeCount - 1;
    else if (unlockedGraves >= 10)
        bound = typeCount - 2;
    else if (unlockedGraves >= 8)
        bound = typeCount - 3;
    else if (unlockedGraves >= 6)
        bound = typeCount - 4;
    else if (unlockedGraves >= 3)
        bound = typeCount - 5;
    else if (unlockedGraves == 2)
        bound = typeCount - 6;
    else if (unlockedGraves == 1)
        bound = typeCount - 7;
    // A short list of types would give no type at all: the first always may come.
    return std::clamp(bound, std::min(1, typeCount), typeCount);
}

void PelayatManager::ReBalanceSpawnRateAndAmount() {
    tier_ = TierFor(static_cast<int>(KuburanClass::GetAllUnlockedLahat().size()));
    // The list must not be empty, or size() - 1 would wrap around; each use below checks that
    // first. A list shorter than the tier gives its last entry: tier 5 with 4 entries reads entry
    // 3.
    const auto at = [this](const auto& list) {
        return list[std::min(static_cast<size_t>(tier_), list.size() - 1)];
    };
    // An empty list leaves the matching setting as it was.
    if (!spawnRatesTimeRange.empty())
        if (TimedActivation* timer = timedActivationSpawnPelayat.Get())
            timer->timeRange = at(spawnRatesTimeRange);
    if (!pelayatMax.empty()) pelayatMaxCount = at(pelayatMax);
    if (!chancesBuyingFlower.empty()) chanceBuyingFlower = at(chancesBuyingFlower);
    if (!chancesJiarahWithoutBuyingFlowers.empty())
        chanceMelayatWithoutFlower = at(chancesJiarahWithoutBuyingFlowers);
}

void PelayatManager::SpawnPelayatBasedOnIdentityUnlocked() {
    if (allDataPelayat.empty()) return;
    const int unlocked = static_cast<int>(KuburanClass::GetAllUnlockedLahat().size());
    const int bound = TypeBoundFor(unlocked, static_cast<int>(allDataPelayat.size()));
    // The list is not empty here, so the bound is at least 1 and the draw has a valid index. Each
    // entry below the bound has the same chance; an empty one ends in SpawnPelayat without a
    // mourner.
    SpawnPelayat(allDataPelayat[static_cast<size_t>(GetRandom().Range(0, bound))].Get());
}

int PelayatManager::PelayatCount() const {
    return static_cast<int>(
        std::count_if(pelayatList.begin(), pelayatList.end(), [](const auto& p) { return p.Get(); }));
}

void PelayatManager::SpawnPelayat(const DataPelayat* dataPelayat) {
    // Refreshes the cap and the flower chances first, since both are used further down.
    ReBalanceSpawnRateAndAmount();
    // Mourners destroyed without passing through Remove would otherwise keep taking up places
    // under the cap.
    std::erase_if(pelayatList, [](const engine::Ref<AIPelayat>& p) { return !p.Get(); });
    // A cap that has dropped below the present number only stops new spawns; nobody is sent away.
    if (static_cast<int>(pelayatList.size()) >= pelayatMaxCount) {
        engine::log::Warn("Pelayat sudah mencapai jumlah maksimum!");
        return;
    }
    const AIPelayat* shape = templatePelayat.Get();
    if (!shape || !dataPelayat) return;
    // Without a spawn position the mourner appears at this object's own place and rotation.
    const engine::SceneObject* spawn = pelayatSpawnPosition.Get();
    engine::SceneObject& made =
        GetWorld().Instantiate(shape->Object(), spawn ? spawn->Position() : Object().Position(),
                               spawn ? spawn->Rotation() : Object().Rotation(), pelayatSpawnedParent.Get());
    made.SetActive(true);
    AIPelayat* pelayat = made.GetComponent<AIPelayat>();
    if (!pelayat) return;
    engine::Random& random = GetRandom();
    const bool female = random.Range(0, 2) == 1;
    // The first type in the list draws its skin from random pools, while the others have one fixed
    // skin per sex. front() relies on a non-empty list, which SpawnPelayatBasedOnIdentityUnlocked
    // has checked.
    const bool pooled = dataPelayat == allDataPelayat.front().Get();
    const ItemData_Skin* skin =
        pooled ? (female ? dataPelayat->GetRandomFemale(random) : dataPelayat->GetRandomMale(random))
               : (female ? dataPelayat->skinPelayatFemale.Get() : dataPelayat->skinPelayatMale.Get());
    engine::Ref<AIPelayat> handle(pelayat);
    // Listed before Setup runs, so the callback can already find the entry and PelayatCount
    // includes the newcomer.
    pelayatList.push_back(handle);
    // The mourner may outlive the spawner.
    pelayat->Setup(
        dataPelayat, skin,
        [self = engine::Ref<PelayatManager>(this), handle] {
            // With the spawner gone there is no list left to tidy, so the mourner's object is
            // destroyed directly.
            if (PelayatManager* spawner = self.Get())
                spawner->Remove(handle);
            else if (AIPelayat* gone = handle.Get())
                gone->Object().Destroy();
        },
        isForceBuyFlower, chanceBuyingFlower, chanceMelayatWithoutFlower);
}

// Takes the reference by value, so erasing the list entry cannot invalidate it. Matching by id
// works even when the mourner no longer exists; in that case only the list is tidied, along with
// any other dead entries.
void PelayatManager::Remove(engine::Ref<AIPelayat> pelayat) {
    std::erase_if(pelayatList,
                  [&](const engine::Ref<AIPelayat>& p) { return p.Id() == pelayat.Id() || !p.Get(); });
    if (AIPelayat* gone = pelayat.Get()) gone->Object().Destroy();
}

// Finds the type that owns the skin, looking at its fixed skins and then its random pools. A skin
// shared by several types pays the tip of the earliest in the list.
Currency PelayatManager::GetPelayatTipValue(const ItemData_Skin* dataSkin) const {
    for (const auto& entry : allDataPelayat) {
        const DataPelayat* type = entry.Get();
        // A null skin must be ruled out here, because it would compare equal to any unset skin
        // slot. It then ends in the error and a tip of 0.
        if (!type || !dataSkin) continue;
        const auto holds = [dataSkin](const auto& pool) {
            return std::any_of(pool.begin(), pool.end(),
                               [dataSkin](const auto& skin) { return skin.Get() == dataSkin; });
        };
        if (type->skinPelayatMale.Get() == dataSkin || type->skinPelayatFemale.Get() == dataSkin ||
            holds(type->allRandomMale) || holds(type->allRandomFemale))
            return type->GetPelayatTipAmount();
    }
    engine::log::Error("Data skin tidak ditemukan dalam data pelayat.");
    return Currency{CURRENCY_TYPE::TR, 0};
}

// Tries one randomly chosen area, once, without falling back to the others. The caller may use the
// point only when this returns true.
bool PelayatManager::GetRandomIdlePoint(engine::Vec3& point) const {
    if (idelPointArea.empty()) return false;
    const IdlePointArea* area =
        idelPointArea[static_cast<size_t>(GetRandom().Range(0, static_cast<int>(idelPointArea.size())))]
            .Get();
    if (area && area->TryPickRandomNavmeshPoint(point)) return true;
    engine::log::Warn("Tidak dapat menemukan titik NavMesh yang valid di area: {}",
                      area ? area->Object().Name() : "");
    return false;
}

// Rounds the share down and keeps it at least one below the cap, so the stall can never claim
// every mourner. With a cap of 10, a share of 0.5 gives 5 places and a share of 1 gives 9, not 10;
// a cap of 1 or 0 gives none.
int PelayatManager::StallPlacesFor(int cap) const {
    const int share =
        static_cast<int>(std::floor(static_cast<float>(cap) * std::clamp(stallShareOfCap, 0.0f, 1.0f)));
    return std::clamp(share, 0, std::max(cap - 1, 0));
}

// Asks each living mourner afresh instead of keeping a counter, so a change of mind or a destroyed
// mourner needs no bookkeeping here.
int PelayatManager::CountBoundForStall() const {
    return static_cast<int>(
        std::count_if(pelayatList.begin(), pelayatList.end(), [](const engine::Ref<AIPelayat>& p) {
            const AIPelayat* pelayat = p.Get();
            return pelayat && pelayat->IsBoundForStall();
        }));
}

// Uses the current tier's cap, so the number of places shifts with unlocked graves. It reserves
// nothing: the answer changes only once a mourner reports itself bound for the stall.
bool PelayatManager::HasStallPlace() const {
    return CountBoundForStall() < StallPlacesFor(pelayatMaxCount);
}

}  // namespace TamrokCode
