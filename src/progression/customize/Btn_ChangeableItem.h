#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Asset.h"
#include "foundation/ui/Btn_Base.h"

namespace TamrokCode {

class ItemData;
class Panel_InventoryFiltered;
class UIItemCard;
struct ItemDataStatus;

/// A picker of one owned thing (the skin in a slot, a building's skin): shows the item, and when
/// clicked opens the inventory filtered to its kind (skins: to its skin type), takes the record the
/// player picks, raises OnItemChanged with it and closes the inventory.
class Btn_ChangeableItem : public Btn_Base {
public:
    static void Describe(engine::Schema<Btn_ChangeableItem>& schema);
    void OnStart() override;
    void OnDestroy() override;

    void OnClickAdditionFunction() override { Changes(); }
    /// The item shown; none shows the empty card.
    virtual void Set(const ItemData* item);
    /// Opens the filtered inventory and listens for the player's pick.
    virtual void Changes();
    /// A record picked in the open inventory: nothing for none or a record without an item.
    virtual void InventoryFiltered_OnSlotItemClicked(const ItemDataStatus* record);

    const ItemData* CurrentData() const { return currentData.Get(); }

    bool isSkinItem = false;
    engine::Ref<UIItemCard> itemCard;
    engine::AssetRef<ItemData> currentData;
    engine::Ref<Panel_InventoryFiltered> inventoryFiltered;
    /// The owner applies the picked item; it may refuse and Set the button back.
    engine::Event<const ItemData*> OnItemChanged;

protected:
    /// Stops listening to the open inventory and closes it.
    void ClosePicker();

private:
    bool IsPickerOpen() const;

    engine::Subscription pickerClicked_;
};

}  // namespace TamrokCode
