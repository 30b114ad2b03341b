#pragma once

#include <string>

#include "engine/scene/Schema.h"

namespace TamrokCode {

class ItemData;

/// One owned stack: which item, how many, and its place in the inventory grid. The first three fields
/// are what the save document keeps; the definition is resolved from the id and cached.
struct ItemDataStatus {
    std::string itemID;
    /// Units held; a record with 0 or fewer counts as empty.
    int amount = 0;
    /// The record's place in the inventory grid, from 0.
    int slotIndex = 0;

    static void Describe(engine::Schema<ItemDataStatus>& schema);

    /// The definition, resolved from `itemID` on first need; nullptr while it cannot be resolved (the
    /// next read tries again).
    const ItemData* data() const;
    /// Stores the definition and takes its id.
    void SetData(const ItemData* item);
    bool IsEmpty() const { return amount <= 0; }
    /// Adds or takes away units, held within the 32-bit range.
    void Add(int units);
    void Decrease(int units);

private:
    mutable const ItemData* cachedItemData_ = nullptr;
};

}  // namespace TamrokCode
