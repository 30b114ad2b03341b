/*
 * Fills a grid of slots from inventory records in one of two ways: by place, where slot i shows
 * the record whose slotIndex is i, or in list order, where slot i shows records[i]. Both go
 * through PrepareSlots first, which rebuilds the list of slots in use and their click
 * subscriptions, and then hand each slot its record. The fill by place runs again on every
 * ownership change, the fill by list when a caller asks for it. A click travels from the slot to
 * the preview card and then out through OnSlotItemClicked.
 */
#include "progression/inventory/Panel_Inventory.h"

#include <algorithm>
#include <string>

#include "engine/scene/SceneObject.h"
#include "foundation/core/TransformClass.h"
#include "foundation/core/economy/InventoryManager.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "progression/inventory/UIInventory_ItemSlot.h"

namespace TamrokCode {

void Panel_Inventory::Describe(engine::Schema<Panel_Inventory>& schema) {
    using Self = Panel_Inventory;
    schema.Base<PanelBase>()
        .Field("inventoryManager", &Self::inventoryManager)
        .Field("prevewItemCard", &Self::prevewItemCard)
        .Field("parentItemButton", &Self::parentItemButton)
        .Field("templateItemSlot", &Self::templateItemSlot)
        .Field("defaultItemSlot", &Self::defaultItemSlot)
        .Field("emptyNotice", &Self::emptyNotice)
        .Property("slotCount", &Self::SlotCount);
}

void Panel_Inventory::OnStart() {
    // The preview is hidden only while it holds no item, so one set on the card before the start
    // stays visible.
    if (UIItemCard* preview = prevewItemCard.Get(); preview && !preview->GetItemData()) ShowPreview(nullptr);
    SetupInventory();
}

void Panel_Inventory::OnDestroy() {
    ownChanged_.Reset();
    slotClicks_.Clear();
    slots.clear();
}

void Panel_Inventory::SetupInventory() {
    inventoryManager = engine::Ref<InventoryManager>(&InventoryManager::Instance());
    // The first fill is done directly, since the subscription below reports later changes only.
    ShowByIndex();
    ownChanged_ = PlayerInventory::OnAnyItemOwnChanged.Subscribe([this] { ShowByIndex(); });
}

std::vector<ItemDataStatus> Panel_Inventory::GetListItems() {
    InventoryManager& inventory = InventoryManager::Instance();
    inventoryManager = engine::Ref<InventoryManager>(&inventory);
    return inventory.playerItem;
}

void Panel_Inventory::ShowByIndex() {
    // This local copy keeps the record pointers handed to the slots valid until the fill ends;
    // each slot then holds a copy of its own.
    const std::vector<ItemDataStatus> records = GetListItems();
    int count = inventoryManager ? inventoryManager->totalSlotAmount : 0;
    // The grid grows past totalSlotAmount when a record lies further out: with 20 places and a
    // record at index 24, count becomes 25.
    for (const ItemDataStatus& record : records) count = std::max(count, record.slotIndex + 1);
    PrepareSlots(count);
    for (int index = 0; index < static_cast<int>(slots.size()); ++index) {
        // If two records share an index, the first in the list is shown.
        const auto held = std::find_if(records.begin(), records.end(), [index](const ItemDataStatus& record) {
            return record.slotIndex == index;
        });
        slots[index]->SetInitializeSlot(held == records.end() ? nullptr : &*held);
    }
    ShowEmptyNotice(records.empty());
}

void Panel_Inventory::GenerateButtons(const std::vector<ItemDataStatus>& records) {
    ShowPreview(nullptr);
    PrepareSlots(static_cast<int>(records.size()));
    // PrepareSlots may deliver fewer slots than asked but not more, so running over slots keeps
    // records[i] in range.
    for (size_t i = 0; i < slots.size(); ++i) {
        // Replaces the list position PrepareSlots gave the slot with the record's own inventory
        // index.
        slots[i]->SetSlotIndex(records[i].slotIndex);
        slots[i]->SetInitializeSlot(&records[i]);
    }
    ShowEmptyNotice(records.empty());
}

// Places run through two pools, the default slots and then the created ones. With 4 defaults and 2
// created slots, a count of 8 takes the defaults for 0 to 3, created_[0] and created_[1] for 4 and
// 5, and spawns 6 and 7 from the template.
void Panel_Inventory::PrepareSlots(int count) {
    // Slots are reused, so the old subscriptions must go or one click would be reported twice.
    slotClicks_.Clear();
    slots.clear();
    const int defaults = static_cast<int>(defaultItemSlot.size());
    for (int i = 0; i < count; ++i) {
        engine::Ref<UIInventory_ItemSlot> slot;
        if (i < defaults) {
            slot = defaultItemSlot[i];
        } else if (i - defaults < static_cast<int>(created_.size())) {
            slot = created_[i - defaults];
        } else if (UIInventory_ItemSlot* shape = templateItemSlot.Get()) {
            engine::SceneObject* parent = parentItemButton.Get();
            engine::SceneObject& made = TransformClass::Spawn(shape->Object(), parent ? parent : &Object());
            made.SetName("Slot" + std::to_string(i));
            slot = engine::Ref<UIInventory_ItemSlot>(made.GetComponent<UIInventory_ItemSlot>());
            created_.push_back(slot);
        }
        UIInventory_ItemSlot* live = slot.Get();
        // A dead slot or a missing template ends the grid here: slots has no gaps but may be
        // shorter than count.
        if (!live) break;
        live->Object().SetActive(true);
        live->SetSlotIndex(i);
        live->SetEmpty();
        slotClicks_ += live->OnClickItemSlot.Subscribe(
            [this](UIInventory_ItemSlot& clicked) { Slot_OnClickItemSlot(clicked); });
        slots.push_back(slot);
    }
    const int used = static_cast<int>(slots.size());
    for (int i = used; i < defaults; ++i)
        if (UIInventory_ItemSlot* unused = defaultItemSlot[i].Get()) unused->Object().SetActive(false);
    // With 4 defaults and 6 slots in use, hiding starts at created_[2]; with 3 in use the
    // difference is -1, and max makes it start at 0.
    for (int i = std::max(used - defaults, 0); i < static_cast<int>(created_.size()); ++i)
        if (UIInventory_ItemSlot* unused = created_[i].Get()) unused->Object().SetActive(false);
}

void Panel_Inventory::ShowEmptyNotice(bool isEmpty) {
    if (engine::SceneObject* notice = emptyNotice.Get()) notice->SetActive(isEmpty);
}

void Panel_Inventory::Slot_OnClickItemSlot(UIInventory_ItemSlot& slot) {
    const ItemDataStatus* record = slot.GetCurrentItem();
    ShowPreview(record);
    if (record) OnSlotItemClicked.Raise(*record);
}

void Panel_Inventory::ShowPreview(const ItemDataStatus* record) {
    UIItemCard* preview = prevewItemCard.Get();
    if (!preview) return;
    preview->Object().SetActive(record != nullptr);
    if (record)
        preview->Set(*record);
    else
        preview->SetEmpty();
}

engine::Vec3 Panel_Inventory::GetSlotPosition(int index) const {
    if (index < 0 || index >= static_cast<int>(slots.size()) || !slots[index]) return engine::Vec3{0};
    return slots[index]->Object().Position();
}

engine::ui::UiRect* Panel_Inventory::GetSlotRectTransform(int index) const {
    if (index < 0 || index >= static_cast<int>(slots.size())) return nullptr;
    UIInventory_ItemSlot* slot = slots[index].Get();
    return slot ? slot->GetComponent<engine::ui::UiRect>() : nullptr;
}

int Panel_Inventory::SlotCount() const {
    return static_cast<int>(slots.size());
}

}  // namespace TamrokCode
