#pragma once

#include <string>

#include "foundation/data/ItemData.h"
#include "progression/inventory/Panel_Inventory.h"

namespace engine::ui {
class UiLabel;
}

namespace TamrokCode {

/// The inventory narrowed to one kind of item, or to skins of one type, from which a caller lets the
/// player pick: the caller subscribes to OnSlotItemClicked and closes the panel itself. Without an
/// owned item of the kind it says so.
class Panel_InventoryFiltered : public Panel_Inventory {
public:
    static void Describe(engine::Schema<Panel_InventoryFiltered>& schema);

    /// Filled by one of the two filters below, never on its own.
    void SetupInventory() override {}
    /// The records whose item is of exactly the kind of `sample` (a flower lists flowers only); no
    /// sample leaves the panel empty.
    void SetupInventory(const ItemData* sample);
    /// The records whose item is a skin of `type`.
    void SetupInventorySkinType(SKIN_TYPE type);
    /// The heading the caller gives the choice: the entry `key` of the UI string table.
    void SetTitle(const std::string& key);

    engine::Ref<engine::ui::UiLabel> title;
};

}  // namespace TamrokCode
