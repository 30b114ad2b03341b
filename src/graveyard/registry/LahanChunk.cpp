/*
 * Keeps the state of one plot and matches hearses with parking spots and pallbearer teams. A
 * hearse's spot is booked through GetSpotMobilToBook; once parked, it is reported to
 * SetMobilJenazahArrived, which sends a free team if there is one and lists the hearse as waiting
 * until OnMobilJenazah_Picked removes it. Booked spots and waiting hearses are kept in separate
 * lists, so taking the coffin does not free the spot; that needs its own release call. The
 * remaining methods filter graves, switch the lock state and add up skin values.
 */
#include "graveyard/registry/LahanChunk.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/data/ItemData.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/hearse/MobilJenazah.h"
#include "graveyard/registry/KuburanClass.h"
#include "graveyard/staff/AIPallbearer.h"
#include "graveyard/staff/Interactable_PallbearerBase.h"

namespace TamrokCode {

// OnMobilJenazahArrived is the one event not registered here, so it can be subscribed to from code
// but is not exposed through this schema.
void LahanChunk::Describe(engine::Schema<LahanChunk>& schema) {
    schema.Field("itemData", &LahanChunk::itemData)
        .Field("isUnlocked", &LahanChunk::isUnlocked)
        .Field("index", &LahanChunk::index)
        .Field("isMobilArrived", &LahanChunk::isMobilArrived)
        .Field("mobilJenazah", &LahanChunk::mobilJenazah)
        .Field("spotMobilJenazah", &LahanChunk::spotMobilJenazah)
        .Field("workerPatrolPoints", &LahanChunk::workerPatrolPoints)
        .Field("lahats", &LahanChunk::lahats)
        .Field("pallbearers", &LahanChunk::pallbearers)
        .Event("OnLockedEvent", &LahanChunk::OnLockedEvent)
        .Event("OnUnlockedEvent", &LahanChunk::OnUnlockedEvent)
        .Field("spotMobilBooked", &LahanChunk::spotMobilBooked)
        .Field("mobilJenazahArrived", &LahanChunk::mobilJenazahArrived)
        .Property("FreeSpotCount", &LahanChunk::FreeSpotCount)
        .Property("IsAnyPallbearersReady", &LahanChunk::IsAnyPallbearersReady)
        .Operation("SetUnlock", &LahanChunk::SetUnlock)
        .Operation("Unlocking", &LahanChunk::Unlocking)
        .Operation("JenazhTakenByPallbear", &LahanChunk::JenazhTakenByPallbear);
}

void LahanChunk::SetUnlock() {
    // The flag is set before the event, so handlers that read isUnlocked already see the new
    // state. There is no check for a plot that is already unlocked: each call raises the event
    // again.
    isUnlocked = true;
    OnUnlockedEvent.Raise();
}

void LahanChunk::LoadData(const Lahan_Status& data) {
    // The record's index is not compared with this plot's; the caller must have picked the right
    // plot. One of the two events is raised even when the flag does not change, so listeners are
    // brought in line after every load.
    isUnlocked = data.isUnlocked;
    if (isUnlocked)
        OnUnlockedEvent.Raise();
    else
        OnLockedEvent.Raise();
}

void LahanChunk::Unlocking() {
    KuburanClass::UnlockingLahan(this);
}

namespace {
// Empty references are dropped before the predicate runs, so a position in the result need not
// equal the position in lahats.
template <typename Keep>
std::vector<Interactable_Lahat*> Graves(const std::vector<engine::Ref<Interactable_Lahat>>& lahats,
                                        Keep keep) {
    std::vector<Interactable_Lahat*> found;
    for (const auto& ref : lahats)
        if (Interactable_Lahat* lahat = ref.Get(); lahat && keep(*lahat)) found.push_back(lahat);
    return found;
}

/// The team of a bought base, whatever it is doing.
AIPallbearer* BoughtTeam(const Interactable_PallbearerBase* base) {
    return base && base->isUnlocked ? base->aiPallPerson.Get() : nullptr;
}

/// The team of a bought base that is neither fetching a hearse nor carrying a coffin: a team walking
/// home can take a new hearse.
AIPallbearer* FreeTeam(const Interactable_PallbearerBase* base) {
    AIPallbearer* team = BoughtTeam(base);
    return team && !team->isGoingToBury && !team->isGoingToPickupCustomer ? team : nullptr;
}
}  // namespace

std::vector<Interactable_Lahat*> LahanChunk::GetAllUnlockedLahat() const {
    return Graves(lahats, [](const Interactable_Lahat& l) { return l.isUnlocked; });
}

std::vector<Interactable_Lahat*> LahanChunk::GetAllStateLahat(LAHAT_STATE state) const {
    return Graves(lahats, [state](const Interactable_Lahat& l) { return l.state == state; });
}

std::vector<Interactable_Lahat*> LahanChunk::GetAllStateLahatCovering(LAHAT_STATE state,
                                                                      bool isCovering) const {
    // The flag is matched exactly: passing false selects graves whose flag is clear, it does not
    // turn the filter off. The digging variant works the same way.
    return Graves(lahats, [state, isCovering](const Interactable_Lahat& l) {
        return l.state == state && l.isCovering == isCovering;
    });
}

std::vector<Interactable_Lahat*> LahanChunk::GetAllStateLahatDigging(LAHAT_STATE state,
                                                                     bool isDigging) const {
    return Graves(lahats, [state, isDigging](const Interactable_Lahat& l) {
        return l.state == state && l.isDigging == isDigging;
    });
}

// Looks at isBusy, while the choice of a team for a hearse looks at the two job flags. A true
// result therefore does not promise that GetFastestFreePallbearer finds a team. A plot without
// bases gives false.
bool LahanChunk::IsAnyPallbearersReady() const {
    return std::any_of(pallbearers.begin(), pallbearers.end(), [](const auto& base) {
        const AIPallbearer* team = BoughtTeam(base.Get());
        return team && !team->isBusy;
    });
}

engine::Ref<engine::SceneObject> LahanChunk::GetSpotMobilToBook() {
    for (const auto& spot : spotMobilJenazah) {
        if (!spot || std::find(spotMobilBooked.begin(), spotMobilBooked.end(), spot) != spotMobilBooked.end())
            continue;
        // The booking is recorded before the spot is returned, so the next call moves on. With
        // spots A, B and C and A booked, calls return B, then C, then null; once A is released it
        // is offered first again.
        spotMobilBooked.push_back(spot);
        return spot;
    }
    engine::log::Error("Parkiran Lahan Ga cukup! Sudah Booked semua");
    return nullptr;
}

// Uses the same test as GetSpotMobilToBook but books nothing and logs no error, so a caller can
// ask first whether a booking would succeed.
int LahanChunk::FreeSpotCount() const {
    int free = 0;
    for (const auto& spot : spotMobilJenazah)
        free +=
            spot && std::find(spotMobilBooked.begin(), spotMobilBooked.end(), spot) == spotMobilBooked.end();
    return free;
}

void LahanChunk::ReleaseBoookedSpotMobil(engine::Ref<engine::SceneObject> spot) {
    // Releasing a spot that is not booked changes nothing.
    std::erase(spotMobilBooked, spot);
}

void LahanChunk::SetMobilJenazahArrived(MobilJenazah* mobil) {
    mobilJenazah = mobil;
    isMobilArrived = true;
    if (OnMobilJenazahArrived.HasSubscribers()) OnMobilJenazahArrived.Raise(mobil);
    // The hearse joins the waiting list after this call whether or not a team was found.
    // mobilJenazah holds just the latest arrival, while the list can hold several.
    SelectPallToPickMobilJenazah(mobil);
    mobilJenazahArrived.emplace_back(mobil);
}

void LahanChunk::OnMobilJenazah_Picked(MobilJenazah* mobil) {
    // The list stores references, so the pointer is wrapped in one to be compared with them.
    const engine::Ref<MobilJenazah> picked(mobil);
    std::erase(mobilJenazahArrived, picked);
}

void LahanChunk::JenazhTakenByPallbear() {
    mobilJenazah = nullptr;
    isMobilArrived = false;
}

AIPallbearer* LahanChunk::GetFastestFreePallbearer() const {
    // Starting at the lowest float lets a team without a crew skin, whose speed counts as 0, still
    // be chosen. Starting at 0 would reject it, because the comparison is strict.
    float best = std::numeric_limits<float>::lowest();
    AIPallbearer* chosen = nullptr;
    for (const auto& base : pallbearers) {
        AIPallbearer* team = FreeTeam(base.Get());
        if (!team) continue;
        const ItemData_Skin* crew = team->CrewSkin();
        const float speed = crew ? crew->variable1 : 0.0f;
        // With speeds 1.5, 2 and 2 the second team wins: it beats 1.5, and the third is not
        // greater than 2.
        if (speed > best) {
            best = speed;
            chosen = team;
        }
    }
    return chosen;
}

void LahanChunk::SelectPallToPickMobilJenazah(MobilJenazah* mobil) {
    AIPallbearer* chosen = GetFastestFreePallbearer();
    // Nothing is queued or retried here; a hearse that gets no team relies on its entry in the
    // waiting list.
    if (!chosen) return;
    const ItemData_Skin* crew = chosen->CrewSkin();
    engine::log::Info("Best pallbearer is: {} with variable1: {}", chosen->Object().Name(),
                      crew ? crew->variable1 : 0.0f);
    chosen->Lahan_OnMobilJenazahArrived(engine::Ref<MobilJenazah>(mobil));
}

Currency LahanChunk::GetTotalTipsFromPallbase() const {
    int32_t sum = 0;
    for (const auto& ref : pallbearers) {
        const Interactable_PallbearerBase* base = ref.Get();
        if (!base || !base->isUnlocked) continue;
        // Each value is rounded on its own before being added, as in the registry's building
        // total. An unlocked base without a skin adds nothing, and whether its team is busy plays
        // no part.
        if (const ItemData_Skin* skin = base->GetSkinBase())
            sum = ClampedSum(sum, RoundMoney(skin->variable1));
    }
    return Currency{CURRENCY_TYPE::TR, sum};
}

}  // namespace TamrokCode
