#pragma once

#include "engine/core/Event.h"
#include "engine/scene/EventSlot.h"
#include "engine/ui/UiLabel.h"
#include "foundation/ui/PanelBase.h"

namespace TamrokCode {

class Btn_ChangeableItem;
class Interactable_Lahat;
class Interactable_Loket;
class KuburanManager;
class ItemData;
class LahanChunk;
class MobilJenazah;
class PallbearerManager;
class TypingEffect;
class UICurrencyItem;
struct DataJenazahStatus;

/// The reception panel: shows the customer of the hearse at the head of the queue with the driver's
/// words, lets the player choose a plot and a dug, free grave, and accepts the customer onto it or
/// rejects him. Works without a desk (opened from a menu) and without any dug grave.
class Panel_PenerimaanTamu : public PanelBase {
public:
    static void Describe(engine::Schema<Panel_PenerimaanTamu>& schema);
    void OnStart() override;
    void OnDisable() override;

    /// Called right after opening from the desk: also shows the desk's and the gate's skins, which
    /// their pickers change.
    void Set(engine::Ref<Interactable_Loket> loket);

    /// Refused with a warning, before anything is booked, without a customer, a ready grave or a free
    /// parking spot at the grave's plot.
    void AcceptGuest();
    void RejectGuest();
    void SelectNextLahat();
    void SelectPrevLahat();
    void SelectNextKavling();
    void SelectPrevKavling();
    void SwitchKavling(engine::Ref<LahanChunk> kavling);

    void AutoSelectReadyLahat();
    void AutoSelectLahatReadyOnKavling(engine::Ref<LahanChunk> kavling);
    void SetLahatBasedOnIndexPool(int index);
    void SetReadyLahat();
    void ActivateBubbleDriverChat(const DataJenazahStatus& status);
    void DeactivateBubbleDriverChat();

    engine::Ref<Interactable_Loket> chasierPenerimaanTamu;
    engine::Ref<Interactable_Loket> currentLoket;
    engine::Ref<KuburanManager> kuburanManager;
    engine::Ref<PallbearerManager> pallbearerManager;
    engine::Ref<Btn_ChangeableItem> btnSkinLoket;
    engine::Ref<Btn_ChangeableItem> btnSkinGerbang;
    engine::Ref<engine::ui::UiLabel> textLahanKavlingName;
    engine::Ref<engine::ui::UiLabel> textLahatName;
    engine::Ref<UICurrencyItem> priceLahat;
    engine::Ref<engine::ui::UiLabel> textNPCName;
    engine::Ref<engine::ui::UiLabel> textNPCOccupation;
    engine::Ref<engine::ui::UiLabel> textNPCDeathAge;
    engine::Ref<engine::ui::UiLabel> textNPCDeathCause;
    engine::Ref<engine::SceneObject> lahatNotReadyObj;
    engine::Ref<engine::SceneObject> kavlingNotReadyObj;
    engine::Ref<engine::SceneObject> noGraveReadyAtAll;
    engine::Ref<LahanChunk> currentSelectedLahanKavling;
    engine::Ref<Interactable_Lahat> currentSelectedLahat;
    engine::Ref<engine::SceneObject> parentTypingEffect;
    engine::Ref<TypingEffect> currentTypingEffect;
    int currentIndexLahatSelected = 0;
    int currentIndexLahanKavlingSelected = 0;
    engine::Ref<MobilJenazah> currentMobilJenazah;
    engine::EventSlot<engine::Ref<LahanChunk>> OnKavlingChanged;

private:
    void FollowQueueHead();
    void ShowMobilJenazah(MobilJenazah* mobil);
    void ForgetMobilJenazah();
    void ClearCustomerCard();
    bool IsSelectionReady() const;
    /// Chooses a ready grave for a selection that is not, and lets the driver speak if he was quiet.
    void OfferDugGrave();
    void ShowSkins();
    void OnSkinPicked(bool isGerbang, const ItemData* picked);

    engine::Subscription headArrived_;
    engine::Subscription capekNgantri_;
    engine::Subscription lahatBooked_;
    engine::Subscription lahatDug_;
    engine::Subscriptions skinPickers_;
    bool followingHead_ = false;
};

}  // namespace TamrokCode
