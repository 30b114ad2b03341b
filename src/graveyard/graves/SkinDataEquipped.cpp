/*
 * Keeps one skin equipped in a slot and balances it against the player's inventory. Set checks the
 * skin, then the room for the one it replaces, then takes the new one out, puts the old one back
 * and shows the model; SetWithoutInventory goes from the first check straight to the model. Both
 * end in ShowModel. Each refusal comes before the old skin is returned or its model removed, so
 * the slot stays as it was after a failed call.
 */
#include "graveyard/graves/SkinDataEquipped.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/TransformClass.h"
#include "foundation/core/economy/ItemClass.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/data/ItemData.h"

namespace TamrokCode {

void SkinModel_PallbearerBase::Describe(engine::Schema<SkinModel_PallbearerBase>& schema) {
    schema.Base<SkinModel>().Field("pallbearPersonStandbyPoint",
                                   &SkinModel_PallbearerBase::pallbearPersonStandbyPoint);
}

void SkinDataEquipped::Describe(engine::Schema<SkinDataEquipped>& schema) {
    schema.Field("parentModel", &SkinDataEquipped::parentModel)
        .Property("currentSkin", &SkinDataEquipped::CurrentSkinId)
        .Property("skinValue", &SkinDataEquipped::SkinValue)
        .Operation("SetById", &SkinDataEquipped::SetById);
}

bool SkinDataEquipped::Usable(const ItemData_Skin* skinData) const {
    if (!skinData) {
        engine::log::Warn("Data Skin Null: {}", Object().Name());
        return false;
    }
    if (skinData->skinModel.empty()) {
        engine::log::Warn("Model Skin Null: {}", Object().Name());
        return false;
    }
    return true;
}

// An empty slot has nothing to return and passes at once. Otherwise the old skin needs room now,
// or the place that the new skin gives up: with 1 of the new skin held, taking it leaves 0 and
// frees the place; with 2 held, 1 stays and the place remains taken.
bool SkinDataEquipped::HasRoomToReturn(const ItemData_Skin* skinData, bool takeOutFromInventory) const {
    if (!currentSkinData || PlayerInventory::HasRoomFor({currentSkinData})) return true;
    // Taking out the last one of the new skin frees its place for the old one.
    return takeOutFromInventory && currentSkinData != skinData &&
           PlayerInventory::GetItemAmount(skinData) == 1;
}

bool SkinDataEquipped::Set(const ItemData_Skin* skinData, bool takeOutFromInventory) {
    if (!Usable(skinData)) return false;
    // A skin that is not owned skips the room check, so the player is told that it is missing
    // rather than that the inventory is full.
    const bool owned = !takeOutFromInventory || PlayerInventory::GetItemAmount(skinData) >= 1;
    if (owned && !HasRoomToReturn(skinData, takeOutFromInventory)) {
        TRNotification::ShowNotification(UIText("Inventory Full!"), NOTIF_TYPE::BASIC);
        return false;
    }
    // Taking out must come before returning the old skin, because HasRoomToReturn may have counted
    // on the place freed here.
    if (takeOutFromInventory && !PlayerInventory::DecreaseItem(skinData, 1)) {
        engine::log::Warn("Skin Not Own, kok bisa sampe sini: {}", Object().Name());
        TRNotification::ShowNotification(
            engine::text::Localization::Get().Format("UI", "skin.notInInventory",
                                                     engine::text::FormatArgs::Of(skinData->GetName()),
                                                     "Skin: {0} Not In Inventory"),
            NOTIF_TYPE::WARNING);
        return false;
    }
    if (currentSkinData) PlayerInventory::AddItem(currentSkinData, 1);
    ShowModel(skinData);
    return true;
}

bool SkinDataEquipped::SetWithoutInventory(const ItemData_Skin* skinData) {
    if (!Usable(skinData)) return false;
    ShowModel(skinData);
    return true;
}

void SkinDataEquipped::Clear() {
    currentSkinData = nullptr;
    TransformClass::ClearChild(ModelParent());
    if (engine::SceneObject* old = currentSkinModel.Get(); old && !old->Destroying()) old->Destroy();
    currentSkinModel = {};
}

bool SkinDataEquipped::DebugSetSkin(const ItemData_Skin* skinData) {
    return Usable(skinData) && Set(skinData, false);
}

void SkinDataEquipped::ReleaseSkin(const ItemData_Skin* skin) {
    if (skin) PlayerInventory::AddItem(skin, 1);
}

int32_t SkinDataEquipped::SkinValue() const {
    return currentSkinData ? RoundMoney(currentSkinData->variable1) : 0;
}

// Without a parentModel the component's own object carries the model, and then its own children
// are the ones cleared on a change of skin.
engine::SceneObject& SkinDataEquipped::ModelParent() const {
    engine::SceneObject* parent = parentModel.Get();
    return parent ? *parent : Object();
}

void SkinDataEquipped::ShowModel(const ItemData_Skin* skinData) {
    currentSkinData = nullptr;
    engine::SceneObject& parent = ModelParent();
    TransformClass::ClearChild(parent);
    // The old model may hang somewhere other than under the parent, where ClearChild does not
    // reach it; one already being destroyed is left alone.
    if (engine::SceneObject* old = currentSkinModel.Get(); old && !old->Destroying()) old->Destroy();
    currentSkinData = skinData;
    engine::SceneObject& model = TransformClass::SpawnTemplate(skinData->skinModel, &parent);
    // The template's own offset and turn are dropped, so the model sits at the parent's origin
    // with the identity rotation (w comes first).
    model.SetLocalPosition(engine::Vec3(0));
    model.SetLocalRotation(engine::Quat(1, 0, 0, 0));
    currentSkinModel = model.Self();
}

void SkinDataEquipped::SetById(const std::string& itemID, bool takeOutFromInventory) {
    // An item that is not a skin casts to null, which Usable then refuses with a warning.
    Set(dynamic_cast<const ItemData_Skin*>(ItemClass::GetItemByID(itemID)), takeOutFromInventory);
}

std::string SkinDataEquipped::CurrentSkinId() const {
    return currentSkinData ? currentSkinData->itemID : std::string();
}

}  // namespace TamrokCode
