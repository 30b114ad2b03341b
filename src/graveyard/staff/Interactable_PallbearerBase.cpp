/*
 * Keeps a pallbearer station's lock state, its two skin slots and its collider in step, and passes
 * changes on to the team in aiPallPerson. A station becomes unlocked through SetUnlock, which
 * equips default skins, or through LoadData, which equips saved ones; ResetToNew leads back to
 * locked. Both unlocking paths finish the team's setup in a delayed task, so the reverse path
 * cancels those tasks first. GetStatus writes the record that LoadData reads.
 */
#include "graveyard/staff/Interactable_PallbearerBase.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "foundation/core/WaitForSecondsHelper.h"
#include "foundation/core/economy/ItemClass.h"
#include "foundation/data/ItemData.h"
#include "foundation/ui/PanelsManager.h"
#include "graveyard/graves/SkinDataEquipped.h"
#include "graveyard/registry/KuburanClass.h"
#include "graveyard/registry/KuburanManager.h"
#include "graveyard/registry/LahanChunk.h"
#include "graveyard/staff/AIPallbearer.h"
#include "graveyard/ui/Panel_CustomizePallbearerBase.h"

namespace TamrokCode {

namespace {
/// Seconds after a load before the team sits down at its station.
constexpr float kLoadedStandbyDelay = 0.5f;

// Null for an empty ID, and also when the item found is not a skin, so callers treat null as an
// empty slot.
const ItemData_Skin* SkinById(const std::string& itemID) {
    if (itemID.empty()) return nullptr;
    return dynamic_cast<const ItemData_Skin*>(ItemClass::GetItemByID(itemID));
}
}  // namespace

void Pallbearer_Status::Describe(engine::Schema<Pallbearer_Status>& schema) {
    schema.Field("index", &Pallbearer_Status::index)
        .Field("isUnlocked", &Pallbearer_Status::isUnlocked)
        .Field("skinBaseID", &Pallbearer_Status::skinBaseID)
        .Field("skinPersonID", &Pallbearer_Status::skinPersonID);
}

void Interactable_PallbearerBase::Describe(engine::Schema<Interactable_PallbearerBase>& schema) {
    using Self = Interactable_PallbearerBase;
    schema.Base<BaseInteractable>()
        .Field("col", &Self::col)
        .Field("aiPallPerson", &Self::aiPallPerson)
        .Field("isUnlocked", &Self::isUnlocked)
        .Field("skinBaseEquipped", &Self::skinBaseEquipped)
        .Field("skinPersonEquipped", &Self::skinPersonEquipped)
        .Field("itemData", &Self::itemData)
        .Field("unlockedHoverText", &Self::unlockedHoverText)
        .Event("OnUnlockedEvent", &Self::OnUnlockedEvent)
        .Event("OnLockedEvent", &Self::OnLockedEvent)
        .Field("index", &Self::index)
        .Operation("Unlocking", &Self::Unlocking)
        .Operation("SetUnlock", &Self::SetUnlock);
}

// A collider assigned in the scene is kept; otherwise the object's own is used. It then follows
// the initial lock state.
void Interactable_PallbearerBase::OnCreate() {
    if (!col) col = Object().GetComponent<engine::physics::Collider>();
    if (engine::physics::Collider* own = col.Get()) own->SetEnabled(isUnlocked);
}

void Interactable_PallbearerBase::OnStart() {
    Registry();
}

// Caches the manager and repeats the lookup while none has been found, so a call made before the
// manager exists does no lasting harm. Callers have to handle null.
KuburanManager* Interactable_PallbearerBase::Registry() {
    if (!kuburanManager) kuburanManager = KuburanManager::TryGetInstance();
    return kuburanManager.Get();
}

void Interactable_PallbearerBase::InitializeOnEditor(engine::Ref<LahanChunk> lahanChunk, int newIndex) {
    lahan = lahanChunk;
    index = newIndex;
}

// Locked stations show the unlock text. Bought ones show unlockedHoverText, or the inherited
// hoveringText if that comes out empty.
std::string Interactable_PallbearerBase::GetHoveringText() const {
    if (!isUnlocked)
        return engine::text::Localization::Get().Lookup("UI", "Unlock Pallbearer", "Unlock Pallbearer");
    const std::string text = unlockedHoverText.Text();
    return text.empty() ? hoveringText : text;
}

// A locked station goes to the purchase instead of the panel. The opened panel is given this
// station only if it has the expected type.
void Interactable_PallbearerBase::Interact(engine::Ref<engine::SceneObject> interactor) {
    BaseInteractable::Interact(interactor);
    if (!isUnlocked) return Unlocking();
    KuburanManager* registry = Registry();
    if (!registry || !registry->panelCustomizePallbearer) return;
    if (auto* panel = dynamic_cast<Panel_CustomizePallbearerBase*>(
            PanelsManager::Instance().OpenPanel(registry->panelCustomizePallbearer)))
        panel->Set(this);
}

void Interactable_PallbearerBase::Unlocking() {
    KuburanClass::UnlockingPallbearer(this);
}

// Calling it on a bought station does nothing, so the default skins cannot replace chosen ones.
void Interactable_PallbearerBase::SetUnlock() {
    if (isUnlocked) return;
    isUnlocked = true;
    KuburanManager* registry = Registry();
    const ItemData_Skin* baseSkin = registry ? registry->defaultSkinPallBase.Get() : nullptr;
    const ItemData_Skin* crewSkin = registry ? registry->defaultSkinPallPerson.Get() : nullptr;
    if (SkinDataEquipped* slot = skinBaseEquipped.Get()) slot->SetWithoutInventory(baseSkin);
    if (SkinDataEquipped* slot = skinPersonEquipped.Get()) slot->SetWithoutInventory(crewSkin);
    // The team is set up one frame after the skins are equipped. Speed is set before the recheck,
    // because the recheck may send the team walking to a parked hearse. A missing default crew
    // skin leaves the speed as it was.
    unlocking_ = Start(WaitForSecondsHelper::WaitForOneFrameWithCallback([this, crewSkin] {
        if (AIPallbearer* team = aiPallPerson.Get()) {
            team->StandbyOnBase();
            team->InitializeSpeed(crewSkin);
            team->ReCheckMobilJenazahAvail();
        }
    }));
    ShowUnlocked();
}

// Shared by purchase and load, so listeners hear OnUnlockedEvent in both cases, even when a load
// finds the station already unlocked.
void Interactable_PallbearerBase::ShowUnlocked() {
    OnUnlockedEvent.Raise();
    if (engine::physics::Collider* own = col.Get()) own->SetEnabled(true);
}

void Interactable_PallbearerBase::LoadData(const Pallbearer_Status& status) {
    if (!status.isUnlocked) {
        ResetToNew();
        return;
    }
    // A purchase still waiting for its frame would otherwise apply the default crew's speed and
    // start a recheck over the loaded state.
    unlocking_.Cancel();
    isUnlocked = true;
    const ItemData_Skin* baseSkin = SkinById(status.skinBaseID);
    const ItemData_Skin* crewSkin = SkinById(status.skinPersonID);
    // Brings a slot to the saved skin with the least change: the same skin, or none on both sides,
    // is left alone, a different one is equipped, and a missing one empties the slot.
    auto equip = [](SkinDataEquipped* slot, const ItemData_Skin* skin) {
        if (!slot || slot->CurrentSkin() == skin) return;
        if (skin)
            slot->SetWithoutInventory(skin);
        else
            slot->Clear();
    };
    equip(skinBaseEquipped.Get(), baseSkin);
    equip(skinPersonEquipped.Get(), crewSkin);
    ShowUnlocked();
    // Unlike a purchase, a load does not look for a parked hearse; it only seats the team and sets
    // its speed.
    loading_ = After(kLoadedStandbyDelay, [this, crewSkin] {
        if (AIPallbearer* team = aiPallPerson.Get()) {
            team->StandbyOnBase();
            team->InitializeSpeed(crewSkin);
        }
    });
}

// Pending tasks are cancelled first, as they would seat the team at a station that is locked by
// then.
void Interactable_PallbearerBase::ResetToNew() {
    loading_.Cancel();
    unlocking_.Cancel();
    // Remembered before the flag is cleared, so that resetting a station that was already locked
    // raises no event.
    const bool wasUnlocked = isUnlocked;
    // Called before the slots are emptied, because StandDown ends the carry pose on the crew model
    // still being worn.
    if (AIPallbearer* team = aiPallPerson.Get()) team->StandDown();
    isUnlocked = false;
    if (SkinDataEquipped* slot = skinBaseEquipped.Get()) slot->Clear();
    if (SkinDataEquipped* slot = skinPersonEquipped.Get()) slot->Clear();
    if (engine::physics::Collider* own = col.Get()) own->SetEnabled(false);
    if (wasUnlocked) OnLockedEvent.Raise();
}

// The event follows only a change the slot accepted, so listeners are not told about a refused
// one.
void Interactable_PallbearerBase::SetSkinBase(const ItemData_Skin* skin) {
    SkinDataEquipped* slot = skinBaseEquipped.Get();
    if (!slot || !slot->Set(skin, true)) return;
    KuburanClass::TriggerEventAnyPallbearerSkinChanged();
}

// The new crew's speed is applied and the team is seated at once, without the one-frame wait of
// StandbyOnBase, so the new model starts in the standby pose.
void Interactable_PallbearerBase::SetSkinPerson(const ItemData_Skin* skin) {
    SkinDataEquipped* slot = skinPersonEquipped.Get();
    if (!slot || !slot->Set(skin, true)) return;
    if (AIPallbearer* team = aiPallPerson.Get()) {
        team->InitializeSpeed(skin);
        team->SetAnimationStandby(true);
    }
    KuburanClass::TriggerEventAnyPallbearerSkinChanged();
}

const ItemData_Skin* Interactable_PallbearerBase::GetSkinBase() const {
    const SkinDataEquipped* slot = skinBaseEquipped.Get();
    return slot ? slot->CurrentSkin() : nullptr;
}

const ItemData_Skin* Interactable_PallbearerBase::GettSkinPerson() const {
    const SkinDataEquipped* slot = skinPersonEquipped.Get();
    return slot ? slot->CurrentSkin() : nullptr;
}

// An empty slot leaves its ID empty, which SkinById turns back into null on load, so a station
// without a skin survives saving and loading.
Pallbearer_Status Interactable_PallbearerBase::GetStatus() const {
    Pallbearer_Status status;
    status.index = index;
    status.isUnlocked = isUnlocked;
    if (const ItemData_Skin* skin = GetSkinBase()) status.skinBaseID = skin->itemID;
    if (const ItemData_Skin* skin = GettSkinPerson()) status.skinPersonID = skin->itemID;
    return status;
}

}  // namespace TamrokCode
