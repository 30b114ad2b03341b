#pragma once

#include <string>
#include <string_view>

namespace TamrokCode {

class ItemData;

/// The item catalogue: every item definition under content/data/items/.
class ItemClass {
public:
    /// The folder of the catalogue among the data assets.
    static constexpr std::string_view kCatalogueFolder = "data/items/";

    /// The first definition in catalogue order whose id is exactly `itemID`, or nullptr.
    static const ItemData* GetItemByID(std::string_view itemID);
};

}  // namespace TamrokCode
