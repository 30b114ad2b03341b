/*
 * Gathers in one place the events, lookups and player actions around graves, plots, pallbearers
 * and hearses. Grave and plot lookups read KuburanManager on each call and give an empty or
 * default value when there is none. Purchases, upgrades, digging and covering check their
 * conditions, then hand a callback to a panel or player action; the grave, station or plot changes
 * only in that callback. These callbacks hold a Ref, because the object may have gone by the time
 * they run.
 */
#include "graveyard/registry/KuburanClass.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/TRSave.h"
#include "foundation/core/TransformClass.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/data/DataLocalizedKuburanObject.h"
#include "foundation/data/Data_JenazahCustomer.h"
#include "foundation/ui/Panel_BuyDirectSingleItem.h"
#include "foundation/ui/PanelsManager.h"
#include "graveyard/graves/GraveBalancing.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/hearse/MobilJenazah.h"
#include "graveyard/hearse/MobilJenazahManager.h"
#include "graveyard/hearse/PoolingDataCustomer.h"
#include "graveyard/registry/KuburanManager.h"
#include "graveyard/registry/LahanChunk.h"
#include "graveyard/staff/AIPallbearer.h"
#include "graveyard/staff/Interactable_PallbearerBase.h"
#include "graveyard/ui/Panel_UpgradeLahat.h"
#include "player/PlayerActionClass.h"
#include "player/Player_JenazahHandler.h"
#include "player/ThrownObjectController.h"
#include "progression/quests/QuestClass.h"
#include "progression/quests/QuestDatabase.h"
#include "visitors/mourners/PelayatManager.h"

namespace TamrokCode {

namespace {
// Args is deduced from both the event and the arguments, so the types passed must match the
// event's exactly. An event without subscribers is skipped.
template <typename... Args>
void RaiseIfHeard(const engine::Event<Args...>& event, Args... args) {
    if (event.HasSubscribers()) event.Raise(args...);
}

// Can be null, so each user tests it before reading from it.
KuburanManager* Registry() {
    return KuburanManager::TryGetInstance();
}

const QuestDataSO* FixedQuest(size_t position) {
    const Quest::QuestDatabase* database = Quest::QuestDatabase::TryGetInstance();
    return database ? database->QuestAt(position) : nullptr;
}

// Searches the current world on each call instead of keeping a pointer that could go stale; the
// result can be null.
Player::Player_JenazahHandler* PlayerHands() {
    return engine::World::Current().FindComponent<Player::Player_JenazahHandler>();
}
}  // namespace

// Raises the general event first, then the one that tells which grave changed.
void KuburanClass::TriggerEventAnyLahatStateUpdate(Interactable_Lahat* lahat) {
    RaiseIfHeard(OnAnyLahatStateUpdate);
    RaiseIfHeard(OnLahatStateUpdate, lahat);
}
void KuburanClass::TriggerEventAnyLahatDigged() {
    RaiseIfHeard(OnAnyLahatDigged);
}
void KuburanClass::TriggerEventAnyLahatFilled() {
    RaiseIfHeard(OnAnyLahatFilled);
}
void KuburanClass::TriggerEventAnyBungaPetik() {
    RaiseIfHeard(OnAnyBungaPetik);
}
void KuburanClass::TriggerEventAnyCustomerAccepted() {
    RaiseIfHeard(OnAnyCustomerAccepted);
}
void KuburanClass::TriggerEventOnPlayerDropJenazahToLahat() {
    RaiseIfHeard(OnAnyJenazahDropToLahatByPlayer);
}
void KuburanClass::TriggerEventLahatBooked(Interactable_Lahat* lahat) {
    RaiseIfHeard(OnLahatBooked, lahat);
}
void KuburanClass::TriggerEventRestockTokoBunga() {
    RaiseIfHeard(OnRestockTokoBunga);
}
void KuburanClass::TriggerEventSellBungaTokoBunga() {
    RaiseIfHeard(OnSellBungaTokoBunga);
}
void KuburanClass::TriggerEventAnyLahatUpgraded() {
    RaiseIfHeard(OnAnyLahatUpgraded);
}
void KuburanClass::TriggerEventAnyNewLahatUnlocked() {
    RaiseIfHeard(OnAnyNewLahatUnlocked);
}
void KuburanClass::TriggerEventAnyNewPallbearerUnlocked() {
    RaiseIfHeard(OnAnyNewPallbearerUnlocked);
}
void KuburanClass::TriggerEventAnyLahatSkinChanged() {
    RaiseIfHeard(OnAnyLahatSkinChanged);
}
void KuburanClass::TriggerEventAnyPallbearerSkinChanged() {
    RaiseIfHeard(OnAnyPallbearerSkinChanged);
}
void KuburanClass::TriggerEventNewKavlingUnlocked() {
    RaiseIfHeard(OnNewKavlingUnlocked);
}
void KuburanClass::TriggerEventSetanDiTimpukKabur() {
    RaiseIfHeard(OnSetanDiTimpukKabur);
}
void KuburanClass::CallOnMobilJenazahFirstQueueArrived(MobilJenazah* mobil) {
    RaiseIfHeard(OnMobilJenazahFirstQueueArrived, mobil);
}

// An empty list means either no match or no registry, so callers can loop over it without a null
// test.
std::vector<Interactable_Lahat*> KuburanClass::GetAllUnlockedLahat() {
    const KuburanManager* registry = Registry();
    return registry ? registry->GetAllUnlockedLahat() : std::vector<Interactable_Lahat*>{};
}

std::vector<Interactable_Lahat*> KuburanClass::GetAllFlatLahat() {
    const KuburanManager* registry = Registry();
    return registry ? registry->GetAllStateStatusLahat(LAHAT_STATE::FLAT)
                    : std::vector<Interactable_Lahat*>{};
}

std::vector<Interactable_Lahat*> KuburanClass::GetAllDiggedEmptyLahat() {
    const KuburanManager* registry = Registry();
    return registry ? registry->GetAllStateStatusLahat(LAHAT_STATE::DIGGED_EMPTY)
                    : std::vector<Interactable_Lahat*>{};
}

std::vector<Interactable_Lahat*> KuburanClass::GetAllActiveFilledLahat() {
    const KuburanManager* registry = Registry();
    return registry ? registry->GetAllActiveFilledLahat() : std::vector<Interactable_Lahat*>{};
}

std::vector<Interactable_Lahat*> KuburanClass::GetAllDiggedEmptyLahatInKavling(const LahanChunk* kavling) {
    const KuburanManager* registry = Registry();
    return registry ? registry->GetAllStateStatusLahat(LAHAT_STATE::DIGGED_EMPTY, kavling)
                    : std::vector<Interactable_Lahat*>{};
}

std::vector<Interactable_Lahat*> KuburanClass::GetAllReadyLahatToCustomer() {
    const KuburanManager* registry = Registry();
    return registry ? registry->GetAllLahatReadyToCustomer() : std::vector<Interactable_Lahat*>{};
}

std::vector<Interactable_Lahat*> KuburanClass::GetAllReadyLahatToCustomerIgnorePallbearerReadyness() {
    const KuburanManager* registry = Registry();
    return registry ? registry->GetAllLahatReadyToCustomerIgnorePallbearer()
                    : std::vector<Interactable_Lahat*>{};
}

LahanChunk* KuburanClass::GetLahanBasedOnIndex(int index) {
    const KuburanManager* registry = Registry();
    return registry ? registry->GetLahanBasedOnIndex(index) : nullptr;
}

// Searches the plots' lists in order and returns the first plot that holds this very object. A
// null grave or an absent registry takes the same path as a grave in no plot: an error is logged
// and nullptr returned.
LahanChunk* KuburanClass::GetLahanFromLahat(const Interactable_Lahat* lahat) {
    if (const KuburanManager* registry = Registry(); registry && lahat)
        for (const auto& plot : registry->lahanChunks) {
            if (!plot) continue;
            for (const auto& held : plot->lahats)
                if (held.Get() == lahat) return plot.Get();
        }
    engine::log::Error("Lahat:{} Tidak ditemukan di Lahan manapun!", lahat ? lahat->Object().Name() : "");
    return nullptr;
}

// The index counts from 0 within the grave's own plot, so graves of different plots can share one:
// the third slot of a plot gives 2. Empty slots count towards the position.
int KuburanClass::GetLahatLocalIndex(const Interactable_Lahat* lahat) {
    if (const KuburanManager* registry = Registry(); registry && lahat)
        for (const auto& plot : registry->lahanChunks) {
            if (!plot) continue;
            for (size_t i = 0; i < plot->lahats.size(); ++i)
                if (plot->lahats[i].Get() == lahat) return static_cast<int>(i);
        }
    engine::log::Error("{} Tidak ada di Lahan!", lahat ? lahat->Object().Name() : "");
    // Marks a grave that was not found; callers must test for it before using the result as an
    // index.
    return 999;
}

// Finds the first team in list order that is not busy and whose station is unlocked. The output is
// cleared first, so false always comes with nullptr. The team is not reserved here: a second call
// made before it turns busy gives the same one.
bool KuburanClass::CheckPallbearersReadyOnLahan(const LahanChunk* lahan, AIPallbearer*& pallbearer) {
    pallbearer = nullptr;
    if (!lahan) return false;
    for (const auto& ref : lahan->pallbearers) {
        const Interactable_PallbearerBase* base = ref.Get();
        if (!base || !base->isUnlocked) continue;
        AIPallbearer* team = base->aiPallPerson.Get();
        if (team && !team->isBusy) {
            pallbearer = team;
            return true;
        }
    }
    return false;
}

// Stations in a locked plot are left out, even when unlocked themselves. UnlockingPallbearer
// prices the next station from this count.
int KuburanClass::GetPallbearerUnlockedAmount() {
    int count = 0;
    if (const KuburanManager* registry = Registry())
        for (const auto& plot : registry->lahanChunks) {
            if (!plot || !plot->isUnlocked) continue;
            // The condition adds 1 or 0: an unlocked, a locked and an empty slot together add 1.
            for (const auto& base : plot->pallbearers) count += base && base->isUnlocked;
        }
    return count;
}

// UnlockingLahan prices the next plot from this count, which skips empty entries.
int KuburanClass::GetKavlingUnlockedAmount() {
    int count = 0;
    if (const KuburanManager* registry = Registry())
        for (const auto& plot : registry->lahanChunks) count += plot && plot->isUnlocked;
    return count;
}

// Returns the first dug, empty grave not yet booked, without marking it. Until something books
// that grave, a second call returns the same one. The pallbearer argument plays no part.
Interactable_Lahat* KuburanClass::BookLahatToFuneral(AIPallbearer*) {
    for (Interactable_Lahat* lahat : GetAllDiggedEmptyLahat())
        if (!lahat->isBooked) return lahat;
    return nullptr;
}

std::string KuburanClass::GetIconLahatState(LAHAT_STATE state) {
    const KuburanManager* registry = Registry();
    if (!registry) return {};
    switch (state) {
        case LAHAT_STATE::LOCKED:
            return registry->iconKuburanLocked;
        case LAHAT_STATE::DIGGED_EMPTY:
            return registry->iconKuburanDigged;
        case LAHAT_STATE::DIGGED_FILLED:
            return registry->iconKuburanDiggedFilled;
        case LAHAT_STATE::ACTIVE_FILLED:
            return registry->iconKuburanActive;
        // FLAT has no case of its own and lands here, as does a state not listed above.
        default:
            return registry->iconKuburanFlat;
    }
}

std::string KuburanClass::GetIconLahatLevel(int level) {
    const KuburanManager* registry = Registry();
    if (!registry) return {};
    switch (level) {
        case 1:
            return registry->iconKuburanLv1;
        case 2:
            return registry->iconKuburanLv2;
        case 3:
            return registry->iconKuburanLv3;
        case 4:
            return registry->iconKuburanLv4;
        // Level 0 and levels outside 1 to 4 share this icon.
        default:
            return registry->iconKuburanLv0;
    }
}

// Does nothing without a registry, a template or a parent, so callers need not check for them.
void KuburanClass::ShowVFXUnlocked(engine::SceneObject* parent) {
    const KuburanManager* registry = Registry();
    if (!registry || registry->vfxUnlocked.empty() || !parent) return;
    TransformClass::SpawnTemplate(registry->vfxUnlocked, parent);
}

const Data_JenazahCustomer* KuburanClass::GetCustomerFromPool() {
    return PoolingDataCustomer::Instance().GetNextCustomer().Get();
}

MobilJenazah* KuburanClass::MobilJenazahFirstQueueArrived() {
    return MobilJenazahManager::Instance().GetFirstQueueChasierMobilJenazah();
}

// The argument is ignored: the answer is the front of the queue whichever hearse is passed.
MobilJenazah* KuburanClass::GetFirstQueueChasierMobilJenazah(MobilJenazah*) {
    return MobilJenazahFirstQueueArrived();
}

// Without a mourner manager the result is still a usable amount, 0 in TR.
Currency KuburanClass::GetPelayatTipValue(const ItemData_Skin* dataSkin) {
    const PelayatManager* mourners = PelayatManager::TryGetInstance();
    return mourners ? mourners->GetPelayatTipValue(dataSkin) : Currency{CURRENCY_TYPE::TR, 0};
}

// Accepts a hearse's customer for a grave. The checks come before the first change, so on false
// this method has left quest, hearse and grave as they were.
bool KuburanClass::SetBookPallbearAndMobilJenazah(MobilJenazah* mobil, Interactable_Lahat* lahat) {
    if (!mobil || !lahat) return false;
    LahanChunk* plot = GetLahanFromLahat(lahat);
    // A grave that belongs to no plot is refused with the same notice as one whose plot has no
    // free spot.
    if (!plot || plot->FreeSpotCount() == 0) {
        TRNotification::ShowNotification(UIText("plot.noParkingSpot"), NOTIF_TYPE::WARNING);
        return false;
    }
    Quest::QuestClass::AddProgressQuest(FixedQuest(Quest::QuestDatabase::kCustomerAcceptedQuest), 1);
    mobil->TamuDiterima(engine::Ref<Interactable_Lahat>(lahat));
    lahat->BookLahat();
    // Raised last, so listeners run after the hearse has been told and the grave booked.
    TriggerEventAnyCustomerAccepted();
    return true;
}

// isPicked starts as false and is then left to the player's handler, so an early return reports no
// pickup.
void KuburanClass::PlayerPickupJenazah(MobilJenazah* mobilJenazah, bool& isPicked) {
    isPicked = false;
    Player::Player_JenazahHandler* hands = PlayerHands();
    if (!mobilJenazah || !hands) return;
    const DataJenazah_Identity* identity = mobilJenazah->dataJenazahStatus.identity.Get();
    // A family is drawn only from a group that has members; a missing identity or an empty group
    // passes null instead.
    const DataJenazah_Families* family =
        identity && !identity->familiesGroup.empty()
            ? &identity->GetRandomFromFamilyGroup(engine::World::Current().random)
            : nullptr;
    hands->SetPickupJenazah(mobilJenazah->lahatTujuan, family, isPicked);
    // Raised only once the handler has confirmed the pickup, so a refused one stays silent.
    if (isPicked) RaiseIfHeard(OnAnyMobilJenazahPickedByPlayer);
}

// Without a player handler isPicked stays false. Unlike PlayerPickupJenazah, this raises no event
// of its own.
void KuburanClass::PlayerPickupJenazahDropped(Player::ThrownObjectController* jenazahDropped,
                                              bool& isPicked) {
    isPicked = false;
    if (Player::Player_JenazahHandler* hands = PlayerHands())
        hands->SetPickUpJenazahDropped(engine::Ref<Player::ThrownObjectController>(jenazahDropped), isPicked);
}

// The grave's state changes in the callback, so don't count on it being dug when this returns.
void KuburanClass::DiggingGrave(Interactable_Lahat* lahat) {
    if (!lahat) return;
    // The Ref yields null once the grave has gone, where a captured raw pointer would dangle.
    const engine::Ref<Interactable_Lahat> grave(lahat);
    Player::PlayerActionClass::DiggingGrave(engine::Ref<engine::SceneObject>(&lahat->Object()), [grave] {
        if (Interactable_Lahat* dug = grave.Get()) dug->SetDigged();
    });
}

void KuburanClass::CoveringGrave(Interactable_Lahat* lahat) {
    if (!lahat) return;
    const engine::Ref<Interactable_Lahat> grave(lahat);
    Player::PlayerActionClass::CoveringGrave(engine::Ref<engine::SceneObject>(&lahat->Object()), [grave] {
        if (Interactable_Lahat* covered = grave.Get()) covered->SetCovered();
        // Counted in the callback, so merely starting to cover a grave adds no progress.
        Quest::QuestClass::AddProgressQuest(FixedQuest(Quest::QuestDatabase::kGraveCoveredQuest), 1);
    });
}

namespace {
// Passes the item, its price in TR and the callback on to the purchase panel. If no panel opens,
// the callback is dropped and nothing is unlocked.
void OfferPurchase(const ItemData* item, int32_t price, std::function<void()> onBought) {
    if (Panel_BuyDirectSingleItem* panel = PanelsManager::Instance().OpenPanelBuySingelItem())
        panel->Set(item, Currency{CURRENCY_TYPE::TR, price}, std::move(onBought));
}
}  // namespace

namespace {
/// A locked plot's graves and stations cannot be bought or used: the plot is bought first.
bool RefusedInLockedPlot(const LahanChunk* plot) {
    // A null plot is not refused, so a grave or station without one goes on to the purchase.
    if (!plot || plot->isUnlocked) return false;
    TRNotification::ShowNotification(UIText("plot.buyPlotFirst"), NOTIF_TYPE::WARNING);
    return true;
}
}  // namespace

void KuburanClass::UnlockingLahat(Interactable_Lahat* lahat) {
    if (!lahat || RefusedInLockedPlot(GetLahanFromLahat(lahat))) return;
    const engine::Ref<Interactable_Lahat> grave(lahat);
    // The added 1 stands for the grave about to be bought: with 4 unlocked, the price asked for is
    // that of the 5th. It is worked out before the panel opens and stays the same for that offer.
    const int32_t price =
        GraveBalancing::GetGraveUnlockPrice(static_cast<int32_t>(GetAllUnlockedLahat().size()) + 1);
    OfferPurchase(lahat->itemLahat.Get(), price, [grave] {
        if (Interactable_Lahat* bought = grave.Get()) bought->SetUnlockLahat();
        TriggerEventAnyNewLahatUnlocked();
    });
}

void KuburanClass::UnlockingPallbearer(Interactable_PallbearerBase* pallbearer) {
    if (!pallbearer || RefusedInLockedPlot(pallbearer->lahan.Get())) return;
    const engine::Ref<Interactable_PallbearerBase> base(pallbearer);
    // With 2 stations unlocked in open plots, this asks for the price of the 3rd.
    const int32_t price = GraveBalancing::GetPallbearerPrice(GetPallbearerUnlockedAmount() + 1);
    OfferPurchase(pallbearer->itemData.Get(), price, [base] {
        if (Interactable_PallbearerBase* bought = base.Get()) bought->SetUnlock();
        TriggerEventAnyNewPallbearerUnlocked();
    });
}

// Plots open in index order: plot 3 can be bought only when the graves of plot 2 are unlocked. If
// no plot is found at the index before, the call ends without a notice.
void KuburanClass::UnlockingLahan(LahanChunk* lahan) {
    if (!lahan || lahan->isUnlocked) return;
    const LahanChunk* previous = GetLahanBasedOnIndex(lahan->index - 1);
    if (!previous) return;
    for (const auto& lahat : previous->lahats) {
        // One locked grave is enough to refuse the purchase; empty slots are passed over.
        if (lahat && !lahat->isUnlocked) {
            const KuburanManager* registry = Registry();
            const DataLocalizedKuburanObject* texts =
                registry ? registry->localizedKuburanObject.Get() : nullptr;
            // The plain UI text is used alone when the registry or its text data is absent.
            TRNotification::ShowNotification(
                texts ? LocalizedText(texts->warningCannotUnlockPlot, UIText("plot.previousNotComplete"))
                      : UIText("plot.previousNotComplete"),
                NOTIF_TYPE::WARNING);
            return;
        }
    }
    // With 1 plot open, the price asked for below is that of the 2nd.
    const engine::Ref<LahanChunk> plot(lahan);
    const int32_t price = GraveBalancing::GetUnlockKavlingPrice(GetKavlingUnlockedAmount() + 1);
    OfferPurchase(lahan->itemData.Get(), price, [plot] {
        if (LahanChunk* bought = plot.Get()) bought->SetUnlock();
        TriggerEventNewKavlingUnlocked();
        // Comes after the unlock and its event, so that the save is made with the new plot already
        // open.
        TRSave::SaveAll();
    });
}

void KuburanClass::UpgradingLahat(Interactable_Lahat* lahat) {
    if (!lahat) return;
    // Graves at levels 0 to 3 can be upgraded; level 4 is the top and gets only the notice.
    if (lahat->Level() > 3) {
        TRNotification::ShowNotification(UIText("Already Max Level!"), NOTIF_TYPE::BASIC);
        return;
    }
    const KuburanManager* registry = Registry();
    // The cast gives null both when no panel opens and when the panel is of another type, and
    // either ends the call.
    auto* panel = dynamic_cast<Panel_UpgradeLahat*>(PanelsManager::Instance().OpenPanel(
        registry ? registry->panelUpgradeLahat : engine::Ref<PanelBase>{}));
    if (!panel) return;
    // The price level runs 2 ahead of the grave's current one: level 0 asks for 2 and level 3 for
    // 5. The number of unlocked graves is the other input.
    const int32_t price = GraveBalancing::GetUpgradePriceByLevel(
        lahat->Level() + 2, static_cast<int32_t>(GetAllUnlockedLahat().size()));
    const engine::Ref<Interactable_Lahat> grave(lahat);
    panel->Set(lahat, Currency{CURRENCY_TYPE::TR, price}, [grave] {
        Interactable_Lahat* upgraded = grave.Get();
        // Tested again because the level may have changed since the panel opened. If the callback
        // runs once more at level 4, it neither upgrades nor raises the event.
        if (!upgraded || upgraded->Level() > 3) return;
        upgraded->UpgradeLahat();
        TriggerEventAnyLahatUpgraded();
    });
}

}  // namespace TamrokCode
