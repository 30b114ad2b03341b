/*
 * Keeps the owned character skins in playerItem and drives the preview stage. Skins enter by
 * AddItem during play or by ApplyLoaded, which replaces the whole list once the save system
 * reports a loaded game. Both keep one record per item id, with slotIndex equal to the record's
 * position. The stage and the saved choice share equipedSkin: ChangeSkinToPreview writes it, while
 * ActivatePreview only reads it when the hub names no worn skin. Each preview ends in Preview,
 * which swaps the model and leaves the animator's rebinding to a routine at the end of the frame.
 */
#include "progression/skins/SkinInventoryManager.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/TRSave.h"
#include "foundation/core/character/CharacterSkinChanger.h"
#include "foundation/core/character/EyeLidSetter.h"
#include "foundation/core/economy/ItemClass.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "foundation/core/player/PlayerManager.h"
#include "services/save/SaveManager.h"

namespace TamrokCode {

namespace {

// Null passes through as null, so the result of a failed lookup can be handed in directly; skins
// of other types also give null.
const ItemData_Skin* CharacterSkin(const ItemData* item) {
    const auto* skin = dynamic_cast<const ItemData_Skin*>(item);
    return skin && skin->skinType == SKIN_TYPE::PLAYER_CHARACTER ? skin : nullptr;
}

}  // namespace

void SkinInventoryManager::Describe(engine::Schema<SkinInventoryManager>& schema) {
    using Self = SkinInventoryManager;
    // The operation "ChangeSkinToPreview" is bound to the private overload-like helper that takes
    // an asset reference, not to the public method taking a pointer.
    schema.Field("previewParent", &Self::previewParent)
        .Field("previewModelParent", &Self::previewModelParent)
        .Field("previewArmatureRoot", &Self::previewArmatureRoot)
        .Field("animator", &Self::animator)
        .Field("previewEyelid", &Self::previewEyelid)
        .Field("equipedSkin", &Self::equipedSkin)
        .Field("defaultSkin", &Self::defaultSkin)
        .Field("playerItem", &Self::playerItem)
        .Property("ownedCount", &Self::OwnedCount)
        .Property("equippedID", &Self::EquippedID)
        .Operation("ActivatePreview", &Self::ActivatePreview)
        .Operation("ChangeSkinToPreview", &Self::ChangeSkinToPreviewAsset)
        .Operation("DeActivePreview", &Self::DeActivePreview);
}

void SkinInventoryManager::OnCreate() {
    TRSingleton<SkinInventoryManager>::OnCreate();
    if (engine::SceneObject* stage = previewParent.Get()) stage->SetActive(false);
    // The subscription is kept in a member so that it lasts beyond this call.
    loaded_ = TRSave::OnLoadedAll.Subscribe([this] { OnLoadedAll(); });
}

bool SkinInventoryManager::AddItem(const ItemData& skin, int amount) {
    // Both refusals come before any change, so a false result means that no record was touched and
    // no event raised.
    if (!CharacterSkin(&skin)) {
        engine::log::Error("\"{}\" is no character skin; the wardrobe keeps only those", skin.itemID);
        return false;
    }
    if (amount < 1) {
        engine::log::Error("adding {} of \"{}\" is refused: a count must be at least 1", amount, skin.itemID);
        return false;
    }
    const auto held = std::find_if(playerItem.begin(), playerItem.end(), [&](const ItemDataStatus& record) {
        return record.itemID == skin.itemID;
    });
    // Must be read before push_back, which can invalidate the iterator; the event below still
    // needs the answer.
    const bool isNew = held == playerItem.end();
    if (isNew) {
        ItemDataStatus record;
        record.SetData(&skin);
        record.amount = amount;
        // The size before the append is the new record's index: with two skins held, the third
        // gets 2.
        record.slotIndex = static_cast<int>(playerItem.size());
        playerItem.push_back(std::move(record));
    } else {
        held->Add(amount);
    }
    // Raised after the record is in place, so a listener that asks for the skin's status finds it.
    PlayerInventory::ItemIncrease(skin, isNew);
    engine::log::Info("ADDED SKIN: {}", skin.GetName());
    PlayerInventory::AnyItemChanged();
    return true;
}

const ItemDataStatus* SkinInventoryManager::GetStatus(const ItemData* item) const {
    if (!item) return nullptr;
    // Matching goes by id, not by address, so two item objects with the same id count as the same
    // skin. The pointer returned leads into playerItem, and an append may move the records.
    for (const ItemDataStatus& record : playerItem)
        if (record.itemID == item->itemID) return &record;
    return nullptr;
}

void SkinInventoryManager::ActivatePreview() {
    if (engine::SceneObject* stage = previewParent.Get()) stage->SetActive(true);
    const Player::PlayerManager* hub = Player::PlayerManager::instance().Get();
    const ItemData_Skin* worn = hub ? hub->GetCurrentSkin() : nullptr;
    // The hub's answer comes first; the saved choice stands in when there is no hub or it names no
    // skin.
    if (!worn) worn = CharacterSkin(equipedSkin.Get());
    if (worn) Preview(*worn);
}

void SkinInventoryManager::ChangeSkinToPreview(const ItemData_Skin* skin) {
    if (!skin) return;
    equipedSkin = engine::AssetRef<ItemData>(skin);
    Preview(*skin);
}

// Spawns the new model before removing the old ones, so an outfit that fails to load leaves the
// previous figure standing.
void SkinInventoryManager::Preview(const ItemData_Skin& skin) {
    engine::SceneObject* parent = previewModelParent.Get();
    if (!parent) return;
    engine::SceneObject* model = nullptr;
    try {
        model = &CharacterSkinChanger::SpawnRebound(skin, parent, previewArmatureRoot);
    } catch (const engine::EngineError& failure) {
        engine::log::Error("the outfit \"{}\" cannot be shown: {}", skin.itemID, failure.what());
        return;
    }
    // Loops over a copy of the child list, since destroying children may change the original while
    // it is being walked.
    for (engine::SceneObject* child : std::vector<engine::SceneObject*>(parent->Children()))
        if (child != model) child->Destroy();
    rebinding_ = Start(RebindPreviewAtEndOfFrame());
}

engine::Routine SkinInventoryManager::RebindPreviewAtEndOfFrame() {
    co_await engine::EndOfFrame();
    // The wait lets the frame's model swap finish before the animator binds again to what stands
    // under it.
    if (engine::animation::Animator* stage = animator.Get()) stage->Rebind();
}

void SkinInventoryManager::DeActivePreview() {
    // Only hides the stage; the model stays under its parent until the next preview replaces it.
    if (engine::SceneObject* stage = previewParent.Get()) stage->SetActive(false);
}

void SkinInventoryManager::SetPreviewEyelid(float upper, float lower) {
    if (EyeLidSetter* lids = previewEyelid.Get()) lids->SetEyelidValue(upper, lower);
}

void SkinInventoryManager::OnLoadedAll() {
    const SaveManager* save = SaveManager::TryGetInstance();
    if (!save) return;
    ApplyLoaded(save->loaded_SkinInventory, save->loaded_EquipedSkinID, save->loaded_upperEyelid,
                save->loaded_lowerEyelid);
}

void SkinInventoryManager::ApplyLoaded(const std::vector<ItemDataStatus>& records,
                                       const std::string& equippedID, float upperEyelid, float lowerEyelid) {
    Player::PlayerManager* hub = Player::PlayerManager::instance().Get();
    // The lids are set first and do not depend on any skin record being accepted.
    if (hub) hub->SetEyelid(upperEyelid, lowerEyelid);

    playerItem.clear();
    auto append = [this](const ItemData_Skin& skin, int amount) {
        ItemDataStatus record;
        record.SetData(&skin);
        record.amount = amount;
        // Positions are counted anew and the saved slotIndex is ignored, so records left out leave
        // no gaps: if the second of three is dropped, the others get 0 and 1.
        record.slotIndex = static_cast<int>(playerItem.size());
        playerItem.push_back(std::move(record));
    };
    for (const ItemDataStatus& saved : records) {
        const ItemData_Skin* skin = CharacterSkin(ItemClass::GetItemByID(saved.itemID));
        // IsOwned looks at the list built so far, so of two records with the same id the first is
        // kept with its amount and the second is dropped, not added to it.
        if (!skin || saved.amount < 1 || IsOwned(skin)) {
            engine::log::Warn("LOAD INVEWN GALGAL: the saved skin \"{}\" is left out", saved.itemID);
            continue;
        }
        append(*skin, saved.amount);
    }
    // Runs after the saved records, so an everyday skin already among them keeps its place and
    // amount.
    if (const ItemData_Skin* everyday = defaultSkin.Get(); everyday && !IsOwned(everyday))
        append(*everyday, 1);

    const ItemData_Skin* worn = CharacterSkin(ItemClass::GetItemByID(equippedID));
    // An unknown id gives null, which IsOwned reports as not owned, so unknown and unowned skins
    // both fall back to the default. An empty id does so without a warning.
    if (!IsOwned(worn)) {
        if (!equippedID.empty())
            engine::log::Warn("the saved skin \"{}\" is not owned; the keeper wears his everyday clothes",
                              equippedID);
        worn = defaultSkin.Get();
    }
    equipedSkin = engine::AssetRef<ItemData>(worn);
    // Skips the hub when he already wears this skin, which avoids putting the same outfit on
    // again.
    if (hub && worn && hub->GetCurrentSkin() != worn) hub->EquipSkin(worn);
    // Raised once at the end, so listeners see the finished list and the equipped skin together.
    PlayerInventory::AnyItemChanged();
}

}  // namespace TamrokCode
