/*
 * Enters the five component types of the inventory interface in the engine's type registry, each
 * under a string equal to its class name. The registry is one shared object fetched here, so the
 * function takes no arguments and returns nothing.
 */
#include "progression/inventory/InventoryTypes.h"

#include "engine/scene/Component.h"
#include "progression/inventory/Panel_Inventory.h"
#include "progression/inventory/Panel_InventoryFiltered.h"
#include "progression/inventory/UIInventory_ItemSlot.h"
#include "progression/inventory/UIInventory_QuickSlot.h"
#include "progression/inventory/UIItemDragable.h"

namespace TamrokCode {

void RegisterInventoryTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    registry.Register<UIInventory_ItemSlot>("UIInventory_ItemSlot");
    registry.Register<UIInventory_QuickSlot>("UIInventory_QuickSlot");
    registry.Register<UIItemDragable>("UIItemDragable");
    registry.Register<Panel_Inventory>("Panel_Inventory");
    registry.Register<Panel_InventoryFiltered>("Panel_InventoryFiltered");
}

}  // namespace TamrokCode
