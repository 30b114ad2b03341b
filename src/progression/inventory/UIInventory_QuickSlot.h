#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace TamrokCode {

class UIInventory_ItemSlot;

/// The heads-up display's quick-slot bar: slot i shows the record in inventory index i; clicking a
/// slot, or its number key, puts that item in the player's hand and highlights the slot (an empty
/// slot empties the hand; so does the held item running out).
class UIInventory_QuickSlot : public engine::Component {
public:
    static void Describe(engine::Schema<UIInventory_QuickSlot>& schema);
    void OnStart() override;
    void OnDestroy() override;

    /// Numbers the slots and shows in each the record of its index.
    void InitializeQuickSlot();
    /// Slot `index` (0-based) as if it had been clicked; bound to the number keys.
    void SelectSlot(int index);
    /// `slot` highlighted, every other slot not; nullptr highlights none.
    void SetHighlightSelected(UIInventory_ItemSlot* slot);
    void ItemHandler_OnSlotSelected(UIInventory_ItemSlot* slot) { SetHighlightSelected(slot); }

    std::vector<engine::Ref<UIInventory_ItemSlot>> quickSlot;
    bool isAlreadySubed = false;

private:
    void ItemSlot_OnClickItemSlot(UIInventory_ItemSlot& slot);

    engine::Subscriptions slotClicks_;
    engine::Subscription ownChanged_;
    engine::Subscription handEmptied_;
};

}  // namespace TamrokCode
