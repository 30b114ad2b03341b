#include "progression/inventory/Panel_InventoryFiltered.h"

#include <typeinfo>

#include "engine/core/Log.h"

namespace TamrokCode {

void Panel_InventoryFiltered::Describe(engine::Schema<Panel_InventoryFiltered>& schema) {
    schema.Base<Panel_Inventory>();
}

void Panel_InventoryFiltered::SetupInventory(const ItemData* sample) {
    std::vector<ItemDataStatus> kind;
    if (!sample) {
        engine::log::Warn("NULL NIH: no item to filter the inventory by");
    } else {
        for (const ItemDataStatus& record : GetListItems())
            if (const ItemData* item = record.data(); item && typeid(*item) == typeid(*sample))
                kind.push_back(record);
    }
    GenerateButtons(kind);
}

void Panel_InventoryFiltered::SetupInventorySkinType(SKIN_TYPE type) {
    std::vector<ItemDataStatus> skins;
    for (const ItemDataStatus& record : GetListItems())
        if (auto* skin = dynamic_cast<const ItemData_Skin*>(record.data()); skin && skin->skinType == type)
            skins.push_back(record);
    GenerateButtons(skins);
}

}  // namespace TamrokCode
