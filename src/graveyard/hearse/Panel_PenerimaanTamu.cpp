/*
 * Runs the reception desk: it shows the customer of the hearse at the head of the queue, lets the
 * player browse plots and graves, and books or turns away the guest. Two strands of state meet in
 * AcceptGuest: currentMobilJenazah, fed by the arrival event, and the selected plot and grave, fed
 * by browsing and by changes to graves. Selecting a plot picks a free grave in it where there is
 * one, and the labels, price and hints follow. The no-grave hint also governs the driver's speech
 * bubble, so the selection must be settled before the bubble is shown again.
 */
#include "graveyard/hearse/Panel_PenerimaanTamu.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/TRSave.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/data/Data_JenazahCustomer.h"
#include "foundation/data/ItemData.h"
#include "foundation/ui/TypingEffect.h"
#include "foundation/ui/UICurrencyItem.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/graves/Lahat_Status.h"
#include "graveyard/hearse/Interactable_Loket.h"
#include "graveyard/hearse/MobilJenazah.h"
#include "graveyard/registry/KuburanClass.h"
#include "graveyard/registry/KuburanManager.h"
#include "graveyard/registry/LahanChunk.h"
#include "graveyard/staff/PallbearerManager.h"
#include "progression/customize/Btn_ChangeableItem.h"

namespace TamrokCode {

namespace {
/// An empty field of the customer card.
constexpr const char* kEmptyField = "-----";

// An unset reference is skipped, here and in Write, so callers need no null test of their own.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* target = object.Get()) target->SetActive(shown);
}

void Write(const engine::Ref<engine::ui::UiLabel>& label, const std::string& text) {
    if (engine::ui::UiLabel* target = label.Get()) target->SetText(text);
}

// The one test of whether a grave can be sold: dug, empty and not booked. Null counts as not free.
// The price, the grave hint and AcceptGuest all go through it, so they cannot disagree.
bool IsFree(const Interactable_Lahat* lahat) {
    return lahat && lahat->State() == LAHAT_STATE::DIGGED_EMPTY && !lahat->isBooked;
}

// Joins the translated key and the number with a space. Callers pass the index plus one, so index
// 0 reads as 1.
std::string Numbered(const char* key, int number) {
    return fmt::format("{} {}", UIText(key), number);
}
}  // namespace

void Panel_PenerimaanTamu::Describe(engine::Schema<Panel_PenerimaanTamu>& schema) {
    schema.Base<PanelBase>()
        .Field("chasierPenerimaanTamu", &Panel_PenerimaanTamu::chasierPenerimaanTamu)
        .Field("currentLoket", &Panel_PenerimaanTamu::currentLoket)
        .Field("kuburanManager", &Panel_PenerimaanTamu::kuburanManager)
        .Field("pallbearerManager", &Panel_PenerimaanTamu::pallbearerManager)
        .Field("btnSkinLoket", &Panel_PenerimaanTamu::btnSkinLoket)
        .Field("btnSkinGerbang", &Panel_PenerimaanTamu::btnSkinGerbang)
        .Field("textLahanKavlingName", &Panel_PenerimaanTamu::textLahanKavlingName)
        .Field("textLahatName", &Panel_PenerimaanTamu::textLahatName)
        .Field("priceLahat", &Panel_PenerimaanTamu::priceLahat)
        .Field("textNPCName", &Panel_PenerimaanTamu::textNPCName)
        .Field("textNPCOccupation", &Panel_PenerimaanTamu::textNPCOccupation)
        .Field("textNPCDeathAge", &Panel_PenerimaanTamu::textNPCDeathAge)
        .Field("textNPCDeathCause", &Panel_PenerimaanTamu::textNPCDeathCause)
        .Field("lahatNotReadyObj", &Panel_PenerimaanTamu::lahatNotReadyObj)
        .Field("kavlingNotReadyObj", &Panel_PenerimaanTamu::kavlingNotReadyObj)
        .Field("noGraveReadyAtAll", &Panel_PenerimaanTamu::noGraveReadyAtAll)
        .Field("currentSelectedLahanKavling", &Panel_PenerimaanTamu::currentSelectedLahanKavling)
        .Field("currentSelectedLahat", &Panel_PenerimaanTamu::currentSelectedLahat)
        .Field("parentTypingEffect", &Panel_PenerimaanTamu::parentTypingEffect)
        .Field("currentTypingEffect", &Panel_PenerimaanTamu::currentTypingEffect)
        .Field("currentIndexLahatSelected", &Panel_PenerimaanTamu::currentIndexLahatSelected)
        .Field("currentIndexLahanKavlingSelected", &Panel_PenerimaanTamu::currentIndexLahanKavlingSelected)
        .Field("currentMobilJenazah", &Panel_PenerimaanTamu::currentMobilJenazah)
        .Event("OnKavlingChanged", &Panel_PenerimaanTamu::OnKavlingChanged)
        .Operation("AcceptGuest", &Panel_PenerimaanTamu::AcceptGuest)
        .Operation("RejectGuest", &Panel_PenerimaanTamu::RejectGuest)
        .Operation("SelectNextLahat", &Panel_PenerimaanTamu::SelectNextLahat)
        .Operation("SelectPrevLahat", &Panel_PenerimaanTamu::SelectPrevLahat)
        .Operation("SelectNextKavling", &Panel_PenerimaanTamu::SelectNextKavling)
        .Operation("SelectPrevKavling", &Panel_PenerimaanTamu::SelectPrevKavling)
        .Operation("SwitchKavling", &Panel_PenerimaanTamu::SwitchKavling)
        .Operation("AutoSelectReadyLahat", &Panel_PenerimaanTamu::AutoSelectReadyLahat)
        .Operation("SetLahatBasedOnIndexPool", &Panel_PenerimaanTamu::SetLahatBasedOnIndexPool)
        .Operation("SetReadyLahat", &Panel_PenerimaanTamu::SetReadyLahat)
        .Operation("DeactivateBubbleDriverChat", &Panel_PenerimaanTamu::DeactivateBubbleDriverChat);
}

void Panel_PenerimaanTamu::Set(engine::Ref<Interactable_Loket> loket) {
    chasierPenerimaanTamu = loket;
    currentLoket = loket;
    FollowQueueHead();
    ShowSkins();
    // Set may be called again for another desk. Without the clearing, handlers would pile up and
    // one pick would run OnSkinPicked several times.
    skinPickers_.Clear();
    if (Btn_ChangeableItem* picker = btnSkinLoket.Get())
        skinPickers_ +=
            picker->OnItemChanged.Subscribe([this](const ItemData* picked) { OnSkinPicked(false, picked); });
    if (Btn_ChangeableItem* picker = btnSkinGerbang.Get())
        skinPickers_ +=
            picker->OnItemChanged.Subscribe([this](const ItemData* picked) { OnSkinPicked(true, picked); });
}

void Panel_PenerimaanTamu::ShowSkins() {
    const Interactable_Loket* loket = currentLoket.Get();
    if (Btn_ChangeableItem* picker = btnSkinLoket.Get()) picker->Set(loket ? loket->GetSkinLoket() : nullptr);
    if (Btn_ChangeableItem* picker = btnSkinGerbang.Get())
        picker->Set(loket ? loket->GetSkinGerbang() : nullptr);
}

// The cast yields null for no item or for an item that is not a skin; nothing is applied then, and
// the pickers go back to what the desk wears.
void Panel_PenerimaanTamu::OnSkinPicked(bool isGerbang, const ItemData* picked) {
    Interactable_Loket* loket = currentLoket.Get();
    const auto* skin = dynamic_cast<const ItemData_Skin*>(picked);
    if (loket && skin) {
        const ItemData_Skin* before = isGerbang ? loket->GetSkinGerbang() : loket->GetSkinLoket();
        if (isGerbang)
            loket->SetSkinGerbang(skin);
        else
            loket->SetSkinLoket(skin);
        // The skin is read back from the desk because the setter may refuse it. A refused skin, or
        // the one already worn, compares equal and causes no save.
        if ((isGerbang ? loket->GetSkinGerbang() : loket->GetSkinLoket()) != before)
            TRSave::SaveAllByButton();
    }
    // A refused skin leaves the building as it was: the pickers show what it wears, the fee what it earns.
    ShowSkins();
    // Selecting the same index again recomputes the price label, since the fee may have changed
    // with the skin.
    if (currentSelectedLahat) SetLahatBasedOnIndexPool(currentIndexLahatSelected);
}

// Both Set and OnStart call this, in either order, and the flag makes the second call do nothing.
// OnDisable clears the flag so that the next Set subscribes afresh.
void Panel_PenerimaanTamu::FollowQueueHead() {
    if (followingHead_) return;
    followingHead_ = true;
    headArrived_ = KuburanClass::OnMobilJenazahFirstQueueArrived.Subscribe(
        [this](MobilJenazah* mobil) { ShowMobilJenazah(mobil); });
    // A hearse that arrived before the subscription raises no new event, so the present head is
    // asked for once here.
    if (MobilJenazah* head = KuburanClass::MobilJenazahFirstQueueArrived())
        ShowMobilJenazah(head);
    else
        ClearCustomerCard();
}

void Panel_PenerimaanTamu::OnStart() {
    if (!kuburanManager) kuburanManager = KuburanManager::Current();
    if (!pallbearerManager) pallbearerManager = PallbearerManager::Current();
    // Opened without a desk (from a menu), the panel follows the queue all the same.
    FollowQueueHead();
    AutoSelectReadyLahat();
    // When the chosen grave is booked, the selection moves on to another ready one. Bookings of
    // other graves leave the player's choice alone.
    lahatBooked_ = KuburanClass::OnLahatBooked.Subscribe([this](Interactable_Lahat* lahat) {
        if (lahat && currentSelectedLahat.Get() == lahat) AutoSelectReadyLahat();
    });
    // A grave dug while the panel is open (a hired digger's) is offered when the choice is not ready.
    lahatDug_ = KuburanClass::OnLahatStateUpdate.Subscribe([this](Interactable_Lahat* lahat) {
        if (lahat && lahat->State() == LAHAT_STATE::DIGGED_EMPTY && Object().ActiveInHierarchy() &&
            !IsSelectionReady())
            OfferDugGrave();
    });
}

void Panel_PenerimaanTamu::OfferDugGrave() {
    const engine::SceneObject* noneReady = noGraveReadyAtAll.Get();
    // Read before AutoSelectReadyLahat, which may hide the hint. The bubble restarts when the hint
    // goes from shown to hidden, not at each dug grave.
    const bool hinted = noneReady && noneReady->ActiveSelf();
    AutoSelectReadyLahat();
    // The driver, quiet while there was nothing to offer, speaks again.
    if (hinted && !noneReady->ActiveSelf() && currentMobilJenazah)
        ShowMobilJenazah(currentMobilJenazah.Get());
}

// Stops following the queue and takes the desk out of cashier mode. The grave subscriptions made
// in OnStart stay, because OnStart is not what brings the queue subscription back; Set is.
void Panel_PenerimaanTamu::OnDisable() {
    headArrived_ = {};
    followingHead_ = false;
    if (Interactable_Loket* loket = currentLoket.Get()) loket->ExitChasierMode();
    PanelBase::OnDisable();
}

// Makes `mobil` the current customer and fills the card from its status. Null is valid and means
// that nobody waits. It is also called again for the same hearse to bring the driver's line back.
void Panel_PenerimaanTamu::ShowMobilJenazah(MobilJenazah* mobil) {
    currentMobilJenazah = engine::Ref<MobilJenazah>(mobil);
    // The previous hearse's subscription goes first; otherwise its event could later wipe the card
    // of the customer who followed it.
    capekNgantri_ = {};
    if (!mobil) {
        ClearCustomerCard();
        return;
    }
    capekNgantri_ = mobil->OnCapekNgantri.Subscribe([this] { ForgetMobilJenazah(); });
    const DataJenazahStatus& status = mobil->dataJenazahStatus;
    Write(textNPCName, status.name);
    const DataJenazah_Identity* identity = status.identity.Get();
    // A status without an identity shows the dashes, while an identity goes through LocalizedText
    // with an empty second argument.
    Write(textNPCOccupation,
          identity ? LocalizedText(identity->occupationName, "") : std::string(kEmptyField));
    Write(textNPCDeathAge, fmt::format("{} {}", status.age, UIText("tahun")));
    Write(textNPCDeathCause, status.deathCause());
    const engine::SceneObject* noneReady = noGraveReadyAtAll.Get();
    // While the no-grave hint is up the card is still filled in, but the driver stays silent.
    if (noneReady && noneReady->ActiveSelf())
        DeactivateBubbleDriverChat();
    else
        ActivateBubbleDriverChat(status);
}

// Lets go of the hearse without telling it anything. It serves as the OnCapekNgantri handler and
// as the last step of accepting and rejecting.
void Panel_PenerimaanTamu::ForgetMobilJenazah() {
    capekNgantri_ = {};
    currentMobilJenazah = {};
    ClearCustomerCard();
}

void Panel_PenerimaanTamu::ClearCustomerCard() {
    Write(textNPCName, kEmptyField);
    Write(textNPCOccupation, kEmptyField);
    Write(textNPCDeathAge, kEmptyField);
    Write(textNPCDeathCause, kEmptyField);
    DeactivateBubbleDriverChat();
}

void Panel_PenerimaanTamu::ActivateBubbleDriverChat(const DataJenazahStatus& status) {
    Show(parentTypingEffect, true);
    if (TypingEffect* bubble = currentTypingEffect.Get())
        bubble->SetText(status.dialogDriverDeathCause(GetRandom()));
}

void Panel_PenerimaanTamu::DeactivateBubbleDriverChat() {
    if (TypingEffect* bubble = currentTypingEffect.Get()) {
        // The typing routine is cancelled before the text is emptied, since one still running
        // could go on writing the old line into the cleared label.
        bubble->typingCoroutine.Cancel();
        bubble->fullText.clear();
        if (engine::ui::UiLabel* label = bubble->textComponent.Get()) label->SetText("");
    }
    Show(parentTypingEffect, false);
}

// Looks for a grave in two steps, first among those ready for customers, then with pallbearer
// readiness ignored, so a lack of pallbearers alone does not bring up the no-grave hint.
void Panel_PenerimaanTamu::AutoSelectReadyLahat() {
    std::vector<Interactable_Lahat*> candidates = KuburanClass::GetAllReadyLahatToCustomer();
    if (candidates.empty()) candidates = KuburanClass::GetAllReadyLahatToCustomerIgnorePallbearerReadyness();
    if (candidates.empty()) {
        Show(noGraveReadyAtAll, true);
        DeactivateBubbleDriverChat();
        // The browsing still starts somewhere: the first plot, marked not ready.
        if (!currentSelectedLahanKavling) {
            if (LahanChunk* first = KuburanClass::GetLahanBasedOnIndex(0))
                AutoSelectLahatReadyOnKavling(engine::Ref<LahanChunk>(first));
        }
        return;
    }
    // The candidate serves to find the plot. The grave itself is picked again inside that plot, so
    // it can be a different one from the candidate.
    AutoSelectLahatReadyOnKavling(
        engine::Ref<LahanChunk>(KuburanClass::GetLahanFromLahat(candidates.front())));
    Show(noGraveReadyAtAll, false);
}

// Makes `kavling` the current plot and selects its first free grave. An empty reference returns
// early and leaves the old selection standing.
void Panel_PenerimaanTamu::AutoSelectLahatReadyOnKavling(engine::Ref<LahanChunk> kavling) {
    LahanChunk* plot = kavling.Get();
    if (!plot) return;
    currentSelectedLahanKavling = kavling;
    // Cleared before the search so that a plot without a free grave does not keep the grave of the
    // plot before it; AcceptGuest then refuses for lack of a grave.
    currentSelectedLahat = {};
    currentIndexLahanKavlingSelected = plot->index;
    std::vector<Interactable_Lahat*> free = KuburanClass::GetAllDiggedEmptyLahatInKavling(plot);
    // Booked graves are taken out here because the query goes by plot and digging state, while a
    // booking is a separate flag on the grave.
    std::erase_if(free, [](const Interactable_Lahat* lahat) { return lahat->isBooked; });
    if (free.empty()) {
        // With nothing free the browsing starts at index 0 with a zero price. For the plot of
        // index 2 the labels carry grave 1 and plot 3, and no grave is selected behind them.
        currentIndexLahatSelected = 0;
        Write(textLahatName, Numbered("Grave", 1));
        Write(textLahanKavlingName, Numbered("Plot:", plot->index + 1));
        if (UICurrencyItem* price = priceLahat.Get()) price->SetUI(Currency{CURRENCY_TYPE::TR, 0});
        SetReadyLahat();
    } else {
        currentSelectedLahat = engine::Ref<Interactable_Lahat>(free.front());
        currentIndexLahatSelected = KuburanClass::GetLahatLocalIndex(free.front());
        SetLahatBasedOnIndexPool(currentIndexLahatSelected);
    }
    OnKavlingChanged.Raise(kavling);
}

// Selects the grave at `index` of the current plot, ready or not: the player may look at any
// grave, and the hints and AcceptGuest deal with those that cannot be sold.
void Panel_PenerimaanTamu::SetLahatBasedOnIndexPool(int index) {
    LahanChunk* plot = currentSelectedLahanKavling.Get();
    if (!plot) return;
    // The range is checked before the cast, since -1 as size_t would become a huge index. An index
    // outside the plot or an empty slot falls back to the automatic choice.
    Interactable_Lahat* lahat = index >= 0 && index < static_cast<int>(plot->lahats.size())
                                    ? plot->lahats[static_cast<size_t>(index)].Get()
                                    : nullptr;
    if (!lahat) {
        AutoSelectReadyLahat();
        return;
    }
    currentSelectedLahat = engine::Ref<Interactable_Lahat>(lahat);
    currentIndexLahatSelected = index;
    Write(textLahatName, Numbered("Grave", index + 1));
    Write(textLahanKavlingName, Numbered("Plot:", plot->index + 1));
    if (UICurrencyItem* price = priceLahat.Get())
        price->SetUI(IsFree(lahat) ? lahat->GetLahatPriceFullWithKuburanValue()
                                   : Currency{CURRENCY_TYPE::TR, 0});
    OnKavlingChanged.Raise(currentSelectedLahanKavling);
    SetReadyLahat();
}

bool Panel_PenerimaanTamu::IsSelectionReady() const {
    return IsFree(currentSelectedLahat.Get());
}

// Shows at most one of the two hints, the plot's taking precedence. The plot test does not look at
// bookings, so where the dug graves are all booked it is the grave hint that appears.
void Panel_PenerimaanTamu::SetReadyLahat() {
    const LahanChunk* plot = currentSelectedLahanKavling.Get();
    const bool plotReady = plot && !KuburanClass::GetAllDiggedEmptyLahatInKavling(plot).empty();
    Show(kavlingNotReadyObj, !plotReady);
    Show(lahatNotReadyObj, plotReady && !IsSelectionReady());
}

void Panel_PenerimaanTamu::SelectNextLahat() {
    const LahanChunk* plot = currentSelectedLahanKavling.Get();
    // The empty test also protects the clamp below: with no graves its upper bound would be -1,
    // under the lower bound 0, which std::clamp does not allow.
    if (!plot || plot->lahats.empty()) return;
    // Browsing stops at the ends and does not wrap. In a plot of 4 graves, going on from index 3
    // gives 4, which is clamped back to 3.
    currentIndexLahatSelected =
        std::clamp(currentIndexLahatSelected + 1, 0, static_cast<int>(plot->lahats.size()) - 1);
    SetLahatBasedOnIndexPool(currentIndexLahatSelected);
}

void Panel_PenerimaanTamu::SelectPrevLahat() {
    const LahanChunk* plot = currentSelectedLahanKavling.Get();
    if (!plot || plot->lahats.empty()) return;
    // From index 0 the step gives -1, which is clamped to 0, so the first grave is selected again
    // and its labels refreshed.
    currentIndexLahatSelected =
        std::clamp(currentIndexLahatSelected - 1, 0, static_cast<int>(plot->lahats.size()) - 1);
    SetLahatBasedOnIndexPool(currentIndexLahatSelected);
}

// Steps through the registry's plots, stopping at the last. The grave index is not carried over;
// the new plot picks its own.
void Panel_PenerimaanTamu::SelectNextKavling() {
    const KuburanManager* registry = kuburanManager.Get();
    if (!registry || registry->lahanChunks.empty()) return;
    currentIndexLahanKavlingSelected = std::clamp(currentIndexLahanKavlingSelected + 1, 0,
                                                  static_cast<int>(registry->lahanChunks.size()) - 1);
    AutoSelectLahatReadyOnKavling(
        engine::Ref<LahanChunk>(KuburanClass::GetLahanBasedOnIndex(currentIndexLahanKavlingSelected)));
}

// Mirrors SelectNextKavling towards plot 0, where a further step selects the same plot again and
// returns the choice to its first free grave.
void Panel_PenerimaanTamu::SelectPrevKavling() {
    const KuburanManager* registry = kuburanManager.Get();
    if (!registry || registry->lahanChunks.empty()) return;
    currentIndexLahanKavlingSelected = std::clamp(currentIndexLahanKavlingSelected - 1, 0,
                                                  static_cast<int>(registry->lahanChunks.size()) - 1);
    AutoSelectLahatReadyOnKavling(
        engine::Ref<LahanChunk>(KuburanClass::GetLahanBasedOnIndex(currentIndexLahanKavlingSelected)));
}

void Panel_PenerimaanTamu::SwitchKavling(engine::Ref<LahanChunk> kavling) {
    AutoSelectLahatReadyOnKavling(kavling);
}

// Books the shown hearse into the selected grave. The checks go from customer to grave to
// readiness, so the player is told of the first thing missing, and a failed check leaves customer
// and selection as they were.
void Panel_PenerimaanTamu::AcceptGuest() {
    MobilJenazah* mobil = currentMobilJenazah.Get();
    Interactable_Lahat* lahat = currentSelectedLahat.Get();
    if (!mobil) {
        TRNotification::ShowNotification(UIText("Belum ada customer!"), NOTIF_TYPE::WARNING);
        return;
    }
    if (!lahat) {
        TRNotification::ShowNotification(UIText("Lahat Tidak Dipilih!"), NOTIF_TYPE::WARNING);
        return;
    }
    // Tested again at the moment of accepting, because browsing allows graves that are not ready
    // and a grave's state can change after it was selected.
    if (!IsFree(lahat)) {
        TRNotification::ShowNotification(UIText("Lahat belum siap!"), NOTIF_TYPE::WARNING);
        return;
    }
    // Refused (no free parking spot at the plot) before anything is booked; the panel keeps the hearse.
    if (!KuburanClass::SetBookPallbearAndMobilJenazah(mobil, lahat)) return;
    ForgetMobilJenazah();
}

void Panel_PenerimaanTamu::RejectGuest() {
    MobilJenazah* mobil = currentMobilJenazah.Get();
    if (!mobil) return;
    // Unsubscribed before the hearse is told, so that an OnCapekNgantri raised while it reacts
    // cannot run ForgetMobilJenazah in the middle of the call.
    capekNgantri_ = {};
    mobil->TamuDitolak();
    ForgetMobilJenazah();
}

}  // namespace TamrokCode
