/*
 * Builds a reduced copy of the inventory's records, by item class or by skin type, and gives it to
 * GenerateButtons to show in list order. The choice of records stands until a caller filters
 * again.
 */
#include "progression/inventory/Panel_InventoryFiltered.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/ui/UiLabel.h"

namespace TamrokCode {

void Panel_InventoryFiltered::Describe(engine::Schema<Panel_InventoryFiltered>& schema) {
    schema.Base<Panel_Inventory>().Field("title", &Panel_InventoryFiltered::title);
}

void Panel_InventoryFiltered::SetupInventory(const ItemData* sample) {
    std::vector<ItemDataStatus> kind;
    if (!sample) {
        engine::log::Warn("NULL NIH: no item to filter the inventory by");
    } else {
        // typeid compares the exact run-time class, so an item of a class derived from the
        // sample's is left out, whereas the dynamic_cast in the skin filter accepts derived
        // classes.
        for (const ItemDataStatus& record : GetListItems())
            if (const ItemData* item = record.data(); item && typeid(*item) == typeid(*sample))
                kind.push_back(record);
    }
    // Reached without a sample too: the empty list then clears what an earlier filter left.
    GenerateButtons(kind);
}

void Panel_InventoryFiltered::SetupInventorySkinType(SKIN_TYPE type) {
    std::vector<ItemDataStatus> skins;
    for (const ItemDataStatus& record : GetListItems())
        if (auto* skin = dynamic_cast<const ItemData_Skin*>(record.data()); skin && skin->skinType == type)
            skins.push_back(record);
    GenerateButtons(skins);
}

void Panel_InventoryFiltered::SetTitle(const std::string& key) {
    engine::ui::UiLabel* label = title.Get();
    if (!label) return;
    label->localized.key = key;
    // The label takes a new entry when it is shown again.
    if (label->IsActive()) {
        label->SetEnabled(false);
        label->SetEnabled(true);
    }
}

}  // namespace TamrokCode
