/*
 * Walks the list of plots to number graves and pallbearer bases, to answer queries about them and
 * to put a loaded game back into the scene. Everything hangs on lahanChunks: its order decides the
 * numbers, and saved records find their grave or base again by those numbers. OnCreate therefore
 * numbers first, OnStart then subscribes to loads and opens the first plot, and OnLoadedAll
 * applies what SaveManager holds whenever a load is announced. Most list queries share one
 * template that skips empty references and returns plain pointers taken from the plots.
 */
#include "graveyard/registry/KuburanManager.h"

#include <exception>
#include <set>

#include "engine/core/Log.h"
#include "foundation/core/TRSave.h"
#include "foundation/core/economy/ItemClass.h"
#include "foundation/data/DataLocalizedKuburanObject.h"
#include "foundation/data/Data_JenazahCustomer.h"
#include "foundation/data/ItemData.h"
#include "foundation/data/QuestDataSO.h"
#include "foundation/ui/PanelBase.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/hearse/Interactable_Loket.h"
#include "graveyard/registry/LahanChunk.h"
#include "graveyard/staff/Interactable_PallbearerBase.h"
#include "services/save/SaveManager.h"
#include "visitors/stall/Interactable_TokoBunga.h"

namespace TamrokCode {

// Each string is the name the schema knows a member by, separate from the C++ identifier. Renaming
// only the member leaves the registered name as it was, so content that uses a name depends on the
// string, odd spellings included.
void KuburanManager::Describe(engine::Schema<KuburanManager>& schema) {
    schema.Field("localizedKuburanObject", &KuburanManager::localizedKuburanObject)
        .Field("dataJenazah", &KuburanManager::dataJenazah)
        .Field("questRequiredToCoverLahat", &KuburanManager::questRequiredToCoverLahat)
        .Field("questRequiredToEnableCustomizeLahat", &KuburanManager::questRequiredToEnableCustomizeLahat)
        .Field("questUnlock2Lahat", &KuburanManager::questUnlock2Lahat)
        .Field("questUnlock5Lahat", &KuburanManager::questUnlock5Lahat)
        .Field("questUnlock8Lahat", &KuburanManager::questUnlock8Lahat)
        .Field("vfxUnlocked", &KuburanManager::vfxUnlocked)
        .Field("iconKuburanLocked", &KuburanManager::iconKuburanLocked)
        .Field("iconKuburanFlat", &KuburanManager::iconKuburanFlat)
        .Field("iconKuburanDigged", &KuburanManager::iconKuburanDigged)
        .Field("iconKuburanDiggedFilled", &KuburanManager::iconKuburanDiggedFilled)
        .Field("iconKuburanActive", &KuburanManager::iconKuburanActive)
        .Field("iconKuburanLv0", &KuburanManager::iconKuburanLv0)
        .Field("iconKuburanLv1", &KuburanManager::iconKuburanLv1)
        .Field("iconKuburanLv2", &KuburanManager::iconKuburanLv2)
        .Field("iconKuburanLv3", &KuburanManager::iconKuburanLv3)
        .Field("iconKuburanLv4", &KuburanManager::iconKuburanLv4)
        .Field("itemKuburan", &KuburanManager::itemKuburan)
        .Field("panelUpgradeLahat", &KuburanManager::panelUpgradeLahat)
        .Field("panelCustomizeLahat", &KuburanManager::panelCustomizeLahat)
        .Field("panelGraveLedger", &KuburanManager::panelGraveLedger)
        .Field("panelPenerimaanTamu", &KuburanManager::panelPenerimaanTamu)
        .Field("panelCustomizePallbearer", &KuburanManager::panelCustomizePallbearer)
        .Field("defaultSkinLahatBase", &KuburanManager::defaultSkinLahatBase)
        .Field("defaultSkinNisan", &KuburanManager::defaultSkinNisan)
        .Field("defaultSkinGate", &KuburanManager::defaultSkinGate)
        .Field("defaultSkinAccBush_1", &KuburanManager::defaultSkinAccBush_1)
        .Field("defaultSkinAccBush_2", &KuburanManager::defaultSkinAccBush_2)
        .Field("defaultSkinAccStatue_1", &KuburanManager::defaultSkinAccStatue_1)
        .Field("defaultSkinAccStatue_2", &KuburanManager::defaultSkinAccStatue_2)
        .Field("defaultSkinTokoBunga", &KuburanManager::defaultSkinTokoBunga)
        .Field("defaultSkinLoket", &KuburanManager::defaultSkinLoket)
        .Field("defaultSkinGerbang", &KuburanManager::defaultSkinGerbang)
        .Field("defaultSkinPallBase", &KuburanManager::defaultSkinPallBase)
        .Field("defaultSkinPallPerson", &KuburanManager::defaultSkinPallPerson)
        .Field("lahanChunks", &KuburanManager::lahanChunks)
        .Field("homePoint", &KuburanManager::homePoint)
        .Field("loket", &KuburanManager::loket)
        .Field("tokoBunga", &KuburanManager::tokoBunga)
        .Property("GetKuburanSkinValue", &KuburanManager::GetKuburanSkinValue)
        .Operation("Initailize", &KuburanManager::Initailize);
}

void KuburanManager::OnCreate() {
    TRSingleton<KuburanManager>::OnCreate();
    // The numbers must be in place before OnLoadedAll runs, because it matches saved records to
    // graves and bases by index.
    Initailize();
}

void KuburanManager::OnStart() {
    // The handler captures this, so the subscription is kept in a member that belongs to the same
    // object.
    loadSubscription_ = TRSave::OnLoadedAll.Subscribe([this] { OnLoadedAll(); });
    // Opens the first plot without any payment and raises its unlock event. An empty list or an
    // empty first reference is passed over silently. A later load can overwrite the result, since
    // the plot's LoadData sets the flag from the record.
    if (!lahanChunks.empty())
        if (LahanChunk* starting = lahanChunks.front().Get()) starting->SetUnlock();
}

void KuburanManager::Initailize() {
    // Both counters live outside the plot loop, so numbering runs on from plot to plot instead of
    // restarting. With 3 graves in the first plot and 2 in the second, the graves get 0, 1, 2 and
    // then 3, 4. Calling the method again starts from 0 and hands out the same numbers as long as
    // the lists have not changed.
    int graveCounter = 0;
    int baseCounter = 0;
    for (const auto& plotRef : lahanChunks) {
        LahanChunk* plot = plotRef.Get();
        if (!plot) continue;
        // The increment sits behind the null check, so an empty slot uses up no number: a grave,
        // an empty slot and a grave get 0 and 1. Filling that slot later, or reordering plots,
        // shifts the numbers behind it, and records saved earlier would then land on other graves.
        for (const auto& lahat : plot->lahats)
            if (lahat) lahat->InitializeOnEditor(plotRef, graveCounter++);
        // Bases count separately from graves, so the same number can belong to one grave and one
        // base.
        for (const auto& base : plot->pallbearers)
            if (base) base->InitializeOnEditor(plotRef, baseCounter++);
    }
}

// Searches linearly by the stored number and not by list position, because empty slots make the
// two differ.
Interactable_Lahat* KuburanManager::GetLahatBasedOnIndex(int index) const {
    for (const auto& plot : lahanChunks) {
        if (!plot) continue;
        for (const auto& lahat : plot->lahats)
            if (lahat && lahat->index() == index) return lahat.Get();
    }
    // A miss is logged and returned as null, so callers must test the result; OnLoadedAll does so
    // and skips the record.
    engine::log::Error("Index:{} Lahat NOT FOUND!", index);
    return nullptr;
}

Interactable_PallbearerBase* KuburanManager::GetPallbearBasedOnIndex(int index) const {
    for (const auto& plot : lahanChunks) {
        if (!plot) continue;
        for (const auto& base : plot->pallbearers)
            if (base && base->index == index) return base.Get();
    }
    engine::log::Error("Index:{} Pallbear NOT FOUND!", index);
    return nullptr;
}

// Compares the plot's own index field, which Initailize does not assign. If two plots carried the
// same index, the earlier one in the list would be returned.
LahanChunk* KuburanManager::GetLahanBasedOnIndex(int index) const {
    for (const auto& plot : lahanChunks)
        if (plot && plot->index == index) return plot.Get();
    engine::log::Error("Index:{} Lahan NOT FOUND!", index);
    return nullptr;
}

namespace {
// The predicate gets the plot along with the grave, so a filter can also test conditions of the
// plot. It is called only for references that resolve, and can take both arguments without
// checking for null.
template <typename Keep>
std::vector<Interactable_Lahat*> AllGraves(const std::vector<engine::Ref<LahanChunk>>& plots, Keep keep) {
    std::vector<Interactable_Lahat*> found;
    for (const auto& plotRef : plots) {
        const LahanChunk* plot = plotRef.Get();
        if (!plot) continue;
        for (const auto& ref : plot->lahats)
            if (Interactable_Lahat* lahat = ref.Get(); lahat && keep(*plot, *lahat)) found.push_back(lahat);
    }
    return found;
}

/// Dug, not booked, in a bought plot: a locked plot's graves cannot be used.
bool Bookable(const LahanChunk& plot, const Interactable_Lahat& lahat) {
    return plot.isUnlocked && lahat.state == LAHAT_STATE::DIGGED_EMPTY && !lahat.isBooked;
}
}  // namespace

// Tests the grave's own flag alone. Unlike Bookable, it does not ask whether the plot is unlocked.
std::vector<Interactable_Lahat*> KuburanManager::GetAllUnlockedLahat() const {
    return AllGraves(lahanChunks,
                     [](const LahanChunk&, const Interactable_Lahat& l) { return l.isUnlocked; });
}

std::vector<Interactable_Lahat*> KuburanManager::GetLahanUnlockedLahat(const LahanChunk& lahan) const {
    return lahan.GetAllUnlockedLahat();
}

std::vector<Interactable_Lahat*> KuburanManager::GetAllStateStatusLahat(LAHAT_STATE state) const {
    return AllGraves(lahanChunks,
                     [state](const LahanChunk&, const Interactable_Lahat& l) { return l.state == state; });
}

std::vector<Interactable_Lahat*> KuburanManager::GetAllStateStatusLahat(LAHAT_STATE state,
                                                                        const LahanChunk* kavling) const {
    // The plot is matched by address, so a null kavling, or a plot that is not in the registry,
    // yields an empty list and no error.
    return AllGraves(lahanChunks, [state, kavling](const LahanChunk& plot, const Interactable_Lahat& l) {
        return &plot == kavling && l.state == state;
    });
}

std::vector<Interactable_Lahat*> KuburanManager::GetAllActiveFilledLahat() const {
    return GetAllStateStatusLahat(LAHAT_STATE::ACTIVE_FILLED);
}

std::vector<Interactable_Lahat*> KuburanManager::GetAllLahatReadyToCustomer() const {
    return AllGraves(lahanChunks, [](const LahanChunk& plot, const Interactable_Lahat& l) {
        // The cheap grave test comes first, so the plot's bases are searched only for graves that
        // could be booked. Readiness belongs to the plot: one ready team lets all its bookable
        // graves through, and no team is reserved here.
        return Bookable(plot, l) && plot.IsAnyPallbearersReady();
    });
}

std::vector<Interactable_Lahat*> KuburanManager::GetAllLahatReadyToCustomerIgnorePallbearer() const {
    return AllGraves(lahanChunks, Bookable);
}

engine::Ref<engine::SceneObject> KuburanManager::BookingJiarahPoint(Interactable_Lahat* lahat) const {
    // No grave gives the same empty result as a grave with no free point, so the caller needs just
    // one check.
    return lahat ? lahat->BookJiarahPoint() : nullptr;
}

void KuburanManager::ReleaseJiarahPoint(Interactable_Lahat* lahat,
                                        engine::Ref<engine::SceneObject> jiarahPoint) const {
    if (lahat) lahat->ReleaseJiarahPoint(jiarahPoint);
}

Currency KuburanManager::GetKuburanSkinValue() const {
    // Each skin value is rounded before it is added, so the result is a sum of rounded amounts,
    // which can differ from rounding the total once.
    int32_t sum = 0;
    if (const Interactable_Loket* desk = loket.Get()) {
        if (const ItemData_Skin* gate = desk->GetSkinGerbang())
            sum = ClampedSum(sum, RoundMoney(gate->variable1));
        if (const ItemData_Skin* skin = desk->GetSkinLoket())
            sum = ClampedSum(sum, RoundMoney(skin->variable1));
    }
    if (const Interactable_TokoBunga* stall = tokoBunga.Get())
        if (const ItemData_Skin* skin = stall->GetSkinToko())
            sum = ClampedSum(sum, RoundMoney(skin->variable1));
    return Currency{CURRENCY_TYPE::TR, sum};
}

namespace {
const ItemData_Skin* SkinById(const std::string& itemID) {
    // The cast yields null both for an unknown item and for an item that is not a skin, so a wrong
    // kind of ID never reaches a building as a skin.
    return itemID.empty() ? nullptr : dynamic_cast<const ItemData_Skin*>(ItemClass::GetItemByID(itemID));
}
}  // namespace

// Restores graves, pallbearer bases, plots and building skins in four separate try blocks. A
// standard exception ends only its own group, and the later groups are still restored.
void KuburanManager::OnLoadedAll() {
    const SaveManager* save = SaveManager::TryGetInstance();
    // Without a save manager nothing is reset either, and the scene keeps its present state.
    if (!save) return;
    // A load replaces what the scene holds: what the saved game has no record of is put back as new, so a
    // second load in one scene gives what a first would.
    std::set<int> graves, stations, plots;
    // These sets hold the numbers the save has a record for; whatever is missing from them is
    // reset below.
    for (const Lahat_Status& status : save->loaded_lahatStatus) graves.insert(status.index);
    for (const Pallbearer_Status& status : save->loaded_pallbearerStatus) stations.insert(status.index);
    for (const Lahan_Status& status : save->loaded_lahanStatus) plots.insert(status.index);
    try {
        // Resetting touches only graves without a record, while recorded ones take their whole
        // state from LoadData. With graves 0 to 4 and records for 0, 1 and 3, graves 2 and 4 are
        // reset.
        for (const auto& plot : lahanChunks)
            if (plot)
                for (const auto& lahat : plot->lahats)
                    if (lahat && !graves.contains(lahat->index())) lahat->ResetToNew();
        for (const Lahat_Status& status : save->loaded_lahatStatus)
            if (Interactable_Lahat* lahat = GetLahatBasedOnIndex(status.index)) lahat->LoadData(status);
    } catch (const std::exception& failure) {
        // Graves handled before the exception keep their loaded state; the remaining records of
        // this group are not applied.
        engine::log::Warn("Loading graves stopped: {}", failure.what());
    }
    try {
        for (const auto& plot : lahanChunks)
            if (plot)
                for (const auto& base : plot->pallbearers)
                    if (base && !stations.contains(base->index)) base->ResetToNew();
        // A record whose number no longer matches a base logs an error in the lookup and is
        // skipped, without stopping the others.
        for (const Pallbearer_Status& status : save->loaded_pallbearerStatus)
            if (Interactable_PallbearerBase* base = GetPallbearBasedOnIndex(status.index))
                base->LoadData(status);
    } catch (const std::exception& failure) {
        engine::log::Warn("Loading pallbearer bases stopped: {}", failure.what());
    }
    try {
        // The starting plot is the one a new game has unlocked.
        for (const auto& plot : lahanChunks)
            if (plot && !plots.contains(plot->index))
                plot->LoadData({plot->index, plot == lahanChunks.front()});
        // Together with the loop above, each plot receives a LoadData call and so raises its
        // locked or unlocked event. With plots 0, 1 and 2 and records for 0 and 1, plot 2 is first
        // given {2, false} and locks, then 0 and 1 follow their records.
        for (const Lahan_Status& status : save->loaded_lahanStatus)
            if (LahanChunk* plot = GetLahanBasedOnIndex(status.index)) plot->LoadData(status);
    } catch (const std::exception& failure) {
        engine::log::Warn("Loading plots stopped: {}", failure.what());
    }
    try {
        // A game saved before the stall wore a skin of its own wears the default one.
        if (Interactable_TokoBunga* stall = tokoBunga.Get())
            stall->LoadData(save->loaded_skinTokoBunga.empty() ? defaultSkinTokoBunga.Get()
                                                               : SkinById(save->loaded_skinTokoBunga));
        // Unlike the stall, the desk gets no default here: an empty or unknown ID is passed on as
        // null for either skin.
        if (Interactable_Loket* desk = loket.Get())
            desk->LoadData(SkinById(save->loaded_skinLoket), SkinById(save->loaded_skinGerbang));
    } catch (const std::exception& failure) {
        engine::log::Warn("Loading the building skins failed: {}", failure.what());
    }
}

}  // namespace TamrokCode
