#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/text/LocalizedString.h"
#include "foundation/data/ShopItemDataSO.h"

namespace TamrokCode {

/// A shop: its title, how it orders its entries, and the entries.
class ShopData : public engine::DataAsset {
public:
    enum class SORT_TYPE {
        NONE = 0,
        NAME_ASCENDING = 1,
        NAME_DESCENDING = 2,
        PRICE_ASCENDING = 3,
        PRICE_DESCENDING = 4
    };

    static void Describe(engine::Schema<ShopData>& schema);
    /// The localised title with `useLocalization`, else `itemName`.
    std::string GetName() const;

    bool useLocalization = false;
    engine::text::LocalizedString itemNameLocalize;
    std::string itemName;
    SORT_TYPE sortType = SORT_TYPE::NONE;
    std::vector<engine::AssetRef<ShopItemDataSO>> shopItems;
};

inline engine::EnumInfo DescribeEnum(ShopData::SORT_TYPE*) {
    return {"SORT_TYPE",
            {{"NONE", 0},
             {"NAME_ASCENDING", 1},
             {"NAME_DESCENDING", 2},
             {"PRICE_ASCENDING", 3},
             {"PRICE_DESCENDING", 4}}};
}

}  // namespace TamrokCode
