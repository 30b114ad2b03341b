/*
 * Runs the reception counter: a use passes the quest gate, sends the player behind the desk and
 * opens the reception panel, which is handed a reference back to this counter. ExitChasierMode
 * raises its event and has the player walked out again. The skin methods pass through to two
 * SkinDataEquipped slots, with inventory bookkeeping for an owned skin and without it for loaded
 * data. Where a position or slot is not set, the step that needs it is left out.
 */
#include "graveyard/hearse/Interactable_Loket.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/data/ItemData.h"
#include "foundation/data/QuestDataSO.h"
#include "foundation/ui/PanelsManager.h"
#include "graveyard/graves/SkinDataEquipped.h"
#include "graveyard/hearse/Panel_PenerimaanTamu.h"
#include "graveyard/registry/KuburanManager.h"
#include "player/PlayerTransformClass.h"
#include "progression/quests/QuestClass.h"

namespace TamrokCode {

namespace {
/// Seconds of each leg of the walk behind the desk and out again.
constexpr float kWalkSeconds = 0.3f;
/// The player counts as behind the desk this close (m) to its inside point; moved further by anything
/// else, he is not walked out.
constexpr float kBehindDeskRadius = 2.5f;
}  // namespace

void Interactable_Loket::Describe(engine::Schema<Interactable_Loket>& schema) {
    schema.Base<BaseInteractable>()
        .Field("questToUnlockFeature", &Interactable_Loket::questToUnlockFeature)
        .Field("kuburanManager", &Interactable_Loket::kuburanManager)
        .Field("currentSkinLoket", &Interactable_Loket::currentSkinLoket)
        .Field("currentSkinGerbang", &Interactable_Loket::currentSkinGerbang)
        .Field("insidePosition", &Interactable_Loket::insidePosition)
        .Field("exitPosition", &Interactable_Loket::exitPosition)
        .Field("debugSkinLoket", &Interactable_Loket::debugSkinLoket)
        .Field("debugSkinGerbang", &Interactable_Loket::debugSkinGerbang)
        .Field("isChasiering", &Interactable_Loket::isChasiering)
        .Event("OnEnterChasier", &Interactable_Loket::OnEnterChasier)
        .Event("OnExitChasier", &Interactable_Loket::OnExitChasier)
        .Operation("EnterChasierMode", &Interactable_Loket::EnterChasierMode)
        .Operation("ExitChasierMode", &Interactable_Loket::ExitChasierMode)
        .Operation("SetCustomerToWaitingRoom", &Interactable_Loket::SetCustomerToWaitingRoom);
}

void Interactable_Loket::OnStart() {
    // A manager that is already assigned wins; only an empty reference is filled in.
    if (!kuburanManager) kuburanManager = KuburanManager::Current();
}

void Interactable_Loket::Interact(engine::Ref<engine::SceneObject> interactor) {
    const QuestDataSO* gate = questToUnlockFeature.Get();
    // Without a gate quest the counter is open from the start. A refused use returns before the
    // base Interact, so none of the base behaviour runs for it either.
    if (gate && !Quest::QuestClass::IsQuestAlreadyCompleted(gate)) {
        TRNotification::ShowNotification(UIText("Fitur masih terkunci, selesaikan misi terlebih dahulu"),
                                         NOTIF_TYPE::WARNING);
        return;
    }
    BaseInteractable::Interact(interactor);
    EnterChasierMode();
}

void Interactable_Loket::EnterChasierMode() {
    isChasiering = true;
    OnEnterChasier.Raise();
    // The second argument is a point one unit ahead of the inside position. Without an inside
    // position the walk is skipped, but the panel still opens.
    if (const engine::SceneObject* inside = insidePosition.Get())
        Player::PlayerTransformClass::WalkBehindCounter(*inside, inside->Position() + inside->Forward(),
                                                        kWalkSeconds);
    // The reference can still be empty if OnStart found no manager, so the instance is asked for
    // again at the moment of use.
    KuburanManager* registry = kuburanManager ? kuburanManager.Get() : KuburanManager::TryGetInstance();
    if (!registry || !registry->panelPenerimaanTamu) {
        engine::log::Error("{}: the registry has no reception panel (panelPenerimaanTamu) to open",
                           DebugName());
        return;
    }
    PanelBase* opened = PanelsManager::Instance().OpenPanel(registry->panelPenerimaanTamu);
    // OpenPanel returns the general panel type and may return none, so the reception panel is
    // looked up on the opened object before it is given this counter.
    if (auto* panel = opened ? opened->Object().GetComponent<Panel_PenerimaanTamu>() : nullptr)
        panel->Set(engine::Ref<Interactable_Loket>(this));
}

void Interactable_Loket::ExitChasierMode() {
    // The event goes out before the exit check, so listeners hear of it even at a counter that has
    // no exit position.
    OnExitChasier.Raise();
    const engine::SceneObject* exit = exitPosition.Get();
    if (!exit) return;
    // The look point lies one unit behind the exit position, against its forward axis. The radius
    // limits the walk to a player still near the inside position: with 2.5 m, one who has been
    // moved 10 m away stays where he is.
    Player::PlayerTransformClass::WalkOutFromCounter(*this, insidePosition, exitPosition,
                                                     exit->Position() - exit->Forward(), kBehindDeskRadius,
                                                     kWalkSeconds);
}

// Null stands for both a missing slot and an empty one; a caller cannot tell them apart.
const ItemData_Skin* Interactable_Loket::GetSkinLoket() const {
    const SkinDataEquipped* slot = currentSkinLoket.Get();
    return slot ? slot->CurrentSkin() : nullptr;
}

const ItemData_Skin* Interactable_Loket::GetSkinGerbang() const {
    const SkinDataEquipped* slot = currentSkinGerbang.Get();
    return slot ? slot->CurrentSkin() : nullptr;
}

void Interactable_Loket::SetSkinLoket(const ItemData_Skin* skin) {
    // The result of Set is dropped, so a caller that must know whether the skin was accepted has
    // to compare GetSkinLoket afterwards.
    if (SkinDataEquipped* slot = currentSkinLoket.Get()) slot->Set(skin, true);
}

void Interactable_Loket::SetSkinGerbang(const ItemData_Skin* skin) {
    if (SkinDataEquipped* slot = currentSkinGerbang.Get()) slot->Set(skin, true);
}

void Interactable_Loket::LoadData(const ItemData_Skin* skinLoket, const ItemData_Skin* skinGerbang) {
    // The debug fields take the loaded values even when these are null, while a slot changes only
    // for a skin that is not null. Loading no skin therefore keeps whatever the slot already
    // wears.
    debugSkinLoket = engine::AssetRef<ItemData_Skin>(skinLoket);
    debugSkinGerbang = engine::AssetRef<ItemData_Skin>(skinGerbang);
    if (SkinDataEquipped* slot = currentSkinLoket.Get(); slot && skinLoket)
        slot->SetWithoutInventory(skinLoket);
    if (SkinDataEquipped* slot = currentSkinGerbang.Get(); slot && skinGerbang)
        slot->SetWithoutInventory(skinGerbang);
    engine::log::Info("{}: Loaded: {}", DebugName(), skinLoket ? skinLoket->itemID : std::string("-"));
}

}  // namespace TamrokCode
