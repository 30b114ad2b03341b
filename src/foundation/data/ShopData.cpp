/*
 * Maps a shop's title, sort order and entries, and picks which title is shown.
 */
#include "foundation/data/ShopData.h"

#include "foundation/core/LocalizedText.h"

namespace TamrokCode {

void ShopData::Describe(engine::Schema<ShopData>& schema) {
    schema.Field("useLocalization", &ShopData::useLocalization)
        .Field("itemNameLocalize", &ShopData::itemNameLocalize)
        .Field("itemName", &ShopData::itemName)
        .Field("sortType", &ShopData::sortType)
        .Field("shopItems", &ShopData::shopItems);
}

// With localisation on, itemName still goes along as the second argument of LocalizedText.
std::string ShopData::GetName() const {
    return useLocalization ? LocalizedText(itemNameLocalize, itemName) : itemName;
}

}  // namespace TamrokCode
