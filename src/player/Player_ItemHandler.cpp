/*
 * Keeps the held item as an id and asks the inventory for its record whenever it is needed.
 * Quick-slot picks, added items and inventory losses all end in SetItemInHand, which checks the
 * item against the inventory, stores the id, swaps the model and announces the change. The order
 * inside it matters: the id is set first, this component's own events follow, and PlayerHand is
 * told last, when the model is in place.
 */
#include "player/Player_ItemHandler.h"

#include "engine/animation/Skeleton.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/TransformClass.h"
#include "foundation/core/economy/ItemClass.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "foundation/core/player/PlayerHand.h"
#include "foundation/core/player/PlayerManager.h"
#include "foundation/data/ItemData.h"
#include "player/ItemInHandAdjusment.h"
#include "progression/inventory/UIInventory_ItemSlot.h"

namespace TamrokCode::Player {

void Player_ItemHandler::Describe(engine::Schema<Player_ItemHandler>& schema) {
    using Self = Player_ItemHandler;
    schema.Field("parentSideOneHand", &Self::parentSideOneHand)
        .Field("parentAboveTwoHand", &Self::parentAboveTwoHand)
        .Field("boneSideOneHand", &Self::boneSideOneHand)
        .Field("boneAboveTwoHand", &Self::boneAboveTwoHand)
        .Field("armatureRoot", &Self::armatureRoot)
        .Event("OnItemHoldChangedLocalEvents", &Self::OnItemHoldChangedLocalEvents)
        .Property("heldItem", &Self::HeldItemID)
        .Property("isHoldingSomething", &Self::IsHoldingSomething)
        .Operation("SetItemInHandNull", &Self::SetItemInHandNull)
        .Operation("DebugSetItemHandNull", &Self::DebugSetItemHandNull);
}

void Player_ItemHandler::OnCreate() {
    playerManager = GetComponent<PlayerManager>();
}

void Player_ItemHandler::OnStart() {
    // Done before subscribing, so a model made in answer to the events below lands on a point that
    // already sits on its bone.
    MoveOntoBone(parentSideOneHand, boneSideOneHand);
    MoveOntoBone(parentAboveTwoHand, boneAboveTwoHand);
    subscriptions_ += PlayerInventory::OnQuickSlotSelected.Subscribe(
        [this](UIInventory_ItemSlot& slot) { SelectedFromQuickSlot(slot); });
    subscriptions_ += PlayerInventory::OnItemAdded.Subscribe([this](const ItemData& item) {
        // An occupied hand is left alone. SetItemInHand looks the item up again, so the hand fills
        // only if the inventory already has a non-empty record when the event is raised.
        if (!IsHoldingSomething()) SetItemInHand(&item);
    });
    // The inventory empties the hand when any record runs out; a held stack that is still there stays.
    subscriptions_ += PlayerHand::OnPlayerHandSetEmpty.Subscribe([this] {
        if (!GetCurrentItemInHand()) SetItemInHand(nullptr);
    });
    // A loaded inventory replaces the records without running any out: a held kind it lacks goes too.
    subscriptions_ += PlayerInventory::OnAnyItemOwnChanged.Subscribe([this] {
        // GetCurrentItemInHand also gives nullptr for an empty hand, so the id test limits this to
        // a held kind whose record is gone or empty.
        if (!heldItemID_.empty() && !GetCurrentItemInHand()) SetItemInHand(nullptr);
    });
}

void Player_ItemHandler::MoveOntoBone(engine::Ref<engine::SceneObject>& point, const std::string& bone) {
    engine::SceneObject* attachment = point.Get();
    engine::SceneObject* root = armatureRoot.Get();
    // A missing point or skeleton root, or an empty bone name, leaves the point alone without a
    // message; only a named bone that is not found is logged.
    if (!attachment || !root || bone.empty()) return;
    engine::SceneObject* target = engine::animation::FindInSubtree(*root, bone);
    if (!target) {
        engine::log::Warn("{}: no bone \"{}\" to hold items at", Object().Path(), bone);
        return;
    }
    // The local placement is read before the parent changes and written back after it, so the
    // point has the same offset from the bone that it had from its old parent. A local position of
    // (0, 0.1, 0) ends up 0.1 along the bone's own y axis.
    const engine::Vec3 position = attachment->LocalPosition();
    const engine::Quat rotation = attachment->LocalRotation();
    attachment->SetParent(target, false);
    attachment->SetLocalPosition(position);
    attachment->SetLocalRotation(rotation);
}

bool Player_ItemHandler::IsAbleToSelectItem() const {
    const PlayerManager* hub = playerManager.Get();
    return !hub || !hub->isControlledByScript;
}

void Player_ItemHandler::SelectedFromQuickSlot(UIInventory_ItemSlot& slot) {
    // Scripted control blocks only quick-slot picks; items coming in and stock running out still
    // change the hand.
    if (!IsAbleToSelectItem()) return;
    const ItemDataStatus* shown = slot.GetCurrentItem();
    // Picking a slot with no item empties the hand.
    SetItemInHand(shown ? shown->data() : nullptr);
}

const ItemDataStatus* Player_ItemHandler::GetCurrentItemInHand() const {
    if (heldItemID_.empty()) return nullptr;
    const ItemDataStatus* record = PlayerInventory::GetItemStatus(ItemClass::GetItemByID(heldItemID_));
    // A record can still exist with nothing left in it; that counts as not held.
    return record && !record->IsEmpty() ? record : nullptr;
}

const ItemData* Player_ItemHandler::GetCurrentItemInHandData() const {
    const ItemDataStatus* record = GetCurrentItemInHand();
    return record ? record->data() : nullptr;
}

void Player_ItemHandler::SetItemInHand(const ItemData* item) {
    // Only what the inventory holds can be in the hand.
    const ItemDataStatus* record = item ? PlayerInventory::GetItemStatus(item) : nullptr;
    // An item the inventory lacks, or whose record is empty, becomes the empty id, so asking for
    // it empties the hand instead of keeping the old item.
    const std::string id = record && !record->IsEmpty() ? record->itemID : std::string();
    // Ends repeated calls before the model is rebuilt or anything is announced. It also stops the
    // set-empty subscription from going round again, since the id is already empty by then.
    if (id == heldItemID_) return;
    // The definition is an asset and outlives the record, which the announcement's listeners may move.
    const ItemData* held = id.empty() ? nullptr : record->data();
    // Stored before the events, so listeners that ask for the held item get the new one.
    heldItemID_ = id;
    // The old model goes before the announcement and the new one is made after it, so GetItemModel
    // gives nullptr while this component's events run.
    if (ItemInHandAdjusment* shown = currentItemModelInHand.Get()) shown->Object().Destroy();
    currentItemModelInHand = {};

    OnItemHoldChanged.Raise(GetCurrentItemInHand());
    OnItemHoldChangedLocalEvents.Raise(heldItemID_);
    // Also taken when the record exists but its definition does not resolve, in line with
    // IsHoldingSomething being false then.
    if (!held) {
        PlayerHand::SetPlayerHandEmpty();
        return;
    }
    if (held->isShowModelInHand && !held->modelInHandObject.empty()) {
        // Each placement other than ABOVE_TWO_HAND uses the side point.
        engine::SceneObject* parent = held->inHandModelType == ITEM_PLACEMENT::ABOVE_TWO_HAND
                                          ? parentAboveTwoHand.Get()
                                          : parentSideOneHand.Get();
        // The hand takes the item even when its model cannot be made: this runs inside the inventory's
        // own adding, which must finish.
        engine::SceneObject* model = nullptr;
        try {
            model = &TransformClass::SpawnTemplate(held->modelInHandObject, parent);
        } catch (const engine::EngineError& failure) {
            engine::log::Error("the hand model of \"{}\" cannot be made: {}", held->itemID, failure.what());
        }
        if (auto* fitting = model ? model->GetComponent<ItemInHandAdjusment>() : nullptr) {
            fitting->SetModifierTransform();
            currentItemModelInHand = engine::Ref<ItemInHandAdjusment>(fitting);
        } else if (model) {
            engine::log::Error("the hand model \"{}\" of \"{}\" has no ItemInHandAdjusment",
                               held->modelInHandObject, held->itemID);
            // currentItemModelInHand can only refer to the fitting component, so a model without
            // one could not be found and removed at the next change.
            model->Destroy();
        }
    }
    // Sent with or without a model, because the item itself is held either way.
    PlayerHand::SetPlayerHandChanged();
}

}  // namespace TamrokCode::Player
