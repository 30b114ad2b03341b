#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"
#include "foundation/core/economy/ItemDataStatus.h"

namespace TamrokCode {
class ItemData;
class UIInventory_ItemSlot;
}  // namespace TamrokCode

namespace TamrokCode::Player {

class ItemInHandAdjusment;
class PlayerManager;

/// The one inventory item the keeper holds: the one picked in the quick-slot bar or, while his hand is
/// empty, a kind he owns when more of it comes in. Shows its hand model at one of two attachment points
/// and announces every change.
class Player_ItemHandler : public engine::Component {
public:
    static void Describe(engine::Schema<Player_ItemHandler>& schema);
    void OnCreate() override;
    /// Moves each attachment point onto its bone, then follows the quick slots and the inventory.
    void OnStart() override;

    /// Holds the inventory's record of `item` (none empties the hand). Holding it already changes
    /// nothing; otherwise the old hand model goes, the change is announced, and the item's hand model,
    /// when it shows one, is made at its attachment point.
    void SetItemInHand(const ItemData* item);
    void SetItemInHandNull() { SetItemInHand(nullptr); }
    void DebugSetItemHandNull() { SetItemInHand(nullptr); }
    /// The inventory's own record of the held item, or nullptr. Valid until the inventory next changes.
    const ItemDataStatus* GetCurrentItemInHand() const;
    /// The held item's definition, or nullptr.
    const ItemData* GetCurrentItemInHandData() const;
    /// A record is held and its item resolves.
    bool IsHoldingSomething() const { return GetCurrentItemInHandData() != nullptr; }
    /// The keeper is not under scripted control.
    bool IsAbleToSelectItem() const;
    ItemInHandAdjusment* GetItemModel() const { return currentItemModelInHand.Get(); }

    engine::Ref<PlayerManager> playerManager;
    engine::Ref<ItemInHandAdjusment> currentItemModelInHand;
    engine::Ref<engine::SceneObject> parentSideOneHand;
    engine::Ref<engine::SceneObject> parentAboveTwoHand;
    /// Bones of the keeper's skeleton the attachment points are moved onto when he first runs, keeping
    /// their placement relative to it; empty leaves a point where it is.
    std::string boneSideOneHand;
    std::string boneAboveTwoHand;
    engine::Ref<engine::SceneObject> armatureRoot;
    /// The new record, or nullptr for an empty hand.
    engine::Event<const ItemDataStatus*> OnItemHoldChanged;
    /// The held item's id, "" for an empty hand.
    engine::EventSlot<std::string> OnItemHoldChangedLocalEvents;

private:
    void SelectedFromQuickSlot(UIInventory_ItemSlot& slot);
    void MoveOntoBone(engine::Ref<engine::SceneObject>& point, const std::string& bone);
    std::string HeldItemID() const { return heldItemID_; }

    /// The held item's id; the record itself is looked up in the inventory, which may move it.
    std::string heldItemID_;
    engine::Subscriptions subscriptions_;
};

}  // namespace TamrokCode::Player
