/*
 * Resolves an item id to its definition by scanning the catalogue folder's assets in order, so a
 * lookup costs a linear pass.
 */
#include "foundation/core/economy/ItemClass.h"

#include "engine/scene/Asset.h"
#include "foundation/data/ItemData.h"

namespace TamrokCode {

const ItemData* ItemClass::GetItemByID(std::string_view itemID) {
    for (const ItemData* item : engine::Assets::Get().InFolder<ItemData>(std::string(kCatalogueFolder)))
        if (item->itemID == itemID) return item;
    return nullptr;
}

}  // namespace TamrokCode
