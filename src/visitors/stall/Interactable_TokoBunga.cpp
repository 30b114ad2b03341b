/*
 * Switches the flower stall between normal and cashier mode and passes its skin on to one
 * equipment slot. Entering sets the flag, raises the event, starts the walk and then asks the
 * TokoBungaManager for the panel. Leaving is called by that panel when it is disabled, so the two
 * modes meet through the panel's lifetime. The skin calls keep nothing here: they read and write
 * the slot each time.
 */
#include "visitors/stall/Interactable_TokoBunga.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/data/ItemData.h"
#include "graveyard/graves/SkinDataEquipped.h"
#include "player/PlayerTransformClass.h"
#include "visitors/stall/TokoBungaManager.h"

namespace TamrokCode {

namespace {
/// Seconds of each leg of the walk behind the counter and out again.
constexpr float kWalkSeconds = 0.3f;
/// The player counts as behind the counter this close (m) to its inside point; moved further by
/// anything else, he is not walked out.
constexpr float kBehindCounterRadius = 2.5f;

/// What to face from `stand`: `lookAt`, else straight ahead of `stand` in `direction` (1 or -1).
engine::Vec3 FacingPoint(const engine::SceneObject& stand, const engine::SceneObject* lookAt,
                         float direction) {
    // Entering passes 1 and leaving passes -1, so without a look-at object the player faces along
    // the inside point's forward, and against the exit point's forward on the way out.
    return lookAt ? lookAt->Position() : stand.Position() + stand.Forward() * direction;
}
}  // namespace

void Interactable_TokoBunga::Describe(engine::Schema<Interactable_TokoBunga>& schema) {
    schema.Base<BaseInteractable>()
        .Field("tokoBungaManager", &Interactable_TokoBunga::tokoBungaManager)
        .Field("skinTokoEquipped", &Interactable_TokoBunga::skinTokoEquipped)
        .Field("insidePosition", &Interactable_TokoBunga::insidePosition)
        .Field("exitPosition", &Interactable_TokoBunga::exitPosition)
        .Field("insideLookAt", &Interactable_TokoBunga::insideLookAt)
        .Field("exitLookAt", &Interactable_TokoBunga::exitLookAt)
        .Field("isChasiering", &Interactable_TokoBunga::isChasiering)
        .Event("OnEnterChasier", &Interactable_TokoBunga::OnEnterChasier)
        .Event("OnExitChasier", &Interactable_TokoBunga::OnExitChasier)
        .Operation("EnterChasierMode", &Interactable_TokoBunga::EnterChasierMode)
        .Operation("ExitChasierMode", &Interactable_TokoBunga::ExitChasierMode);
}

void Interactable_TokoBunga::OnStart() {
    // An assigned manager wins; the lookup only fills an empty reference. EnterChasierMode has its
    // own fallback in case this one is still empty.
    if (!tokoBungaManager) tokoBungaManager = TokoBungaManager::Current();
}

void Interactable_TokoBunga::Interact(engine::Ref<engine::SceneObject> interactor) {
    BaseInteractable::Interact(interactor);
    EnterChasierMode();
}

void Interactable_TokoBunga::EnterChasierMode() {
    // Set before the event, so a listener that reads isChasiering already sees the new mode.
    // ExitChasierMode keeps the same order.
    isChasiering = true;
    OnEnterChasier.Raise();
    // Without an inside point the walk is skipped, but the panel still opens.
    if (const engine::SceneObject* inside = insidePosition.Get())
        Player::PlayerTransformClass::WalkBehindCounter(*inside, FacingPoint(*inside, insideLookAt.Get(), 1),
                                                        kWalkSeconds);
    TokoBungaManager* manager =
        tokoBungaManager ? tokoBungaManager.Get() : TokoBungaManager::TryGetInstance();
    if (!manager) {
        engine::log::Error("{}: no flower stall manager to open the stall panel", DebugName());
        return;
    }
    manager->OpenPanelTokoBunga();
}

void Interactable_TokoBunga::ExitChasierMode() {
    isChasiering = false;
    OnExitChasier.Raise();
    const engine::SceneObject* exit = exitPosition.Get();
    // Without an exit point nobody is moved; the flag and the event above have already ended
    // cashier mode.
    if (!exit) return;
    Player::PlayerTransformClass::WalkOutFromCounter(*this, insidePosition, exitPosition,
                                                     FacingPoint(*exit, exitLookAt.Get(), -1),
                                                     kBehindCounterRadius, kWalkSeconds);
}

const ItemData_Skin* Interactable_TokoBunga::GetSkinToko() const {
    const SkinDataEquipped* slot = skinTokoEquipped.Get();
    // nullptr also stands for a missing slot, so callers can't tell that from a stall without a
    // skin.
    return slot ? slot->CurrentSkin() : nullptr;
}

void Interactable_TokoBunga::SetSkinToko(const ItemData_Skin* skinData) {
    // A refusal is not reported. A caller that must know compares GetSkinToko before and after, as
    // Panel_TokoBunga::SkinPicked does.
    if (SkinDataEquipped* slot = skinTokoEquipped.Get()) slot->Set(skinData, true);
}

void Interactable_TokoBunga::LoadData(const ItemData_Skin* data) {
    // Null data leaves the slot as it is, so loading without a saved skin doesn't clear the one
    // worn.
    if (SkinDataEquipped* slot = skinTokoEquipped.Get(); slot && data) slot->SetWithoutInventory(data);
}

}  // namespace TamrokCode
