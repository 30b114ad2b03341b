#pragma once
// Static geometry: items that never move, merged by ground region into a few large meshes so that a
// whole cemetery costs a handful of draws. Items that cannot merge (blended, with an emission colour,
// with glowing vertices, whose glow is switched per item, or narrower than a region and with a plainer
// copy for where they are small on screen, which merged they would lose) are drawn one by one, those of one
// mesh in one instanced draw, and so are the items of regions changed since the last Build.

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawItem.h"
#include "engine/render/Mesh.h"

namespace engine::render {

class StaticBatches {
public:
    using Id = uint32_t;

    /// Keeps `item`; its mesh must live until Remove or Clear. Drawn unmerged until the next Build.
    Id Add(const DrawItem& item);
    /// Forgets the item; its region is drawn unmerged until the next Build. Unknown ids are ignored.
    void Remove(Id id);
    /// Replaces the item, e.g. with a new tint or glow; its region is drawn unmerged until the next Build
    /// when the change reaches its merged mesh. Unknown ids are ignored.
    void Update(Id id, const DrawItem& item);
    void Clear();
    /// Merges every region changed since the last call; regions are `regionSize` metres square.
    void Build(float regionSize);

    /// What to draw this frame: merged meshes and loose items.
    const std::vector<DrawItem>& Items() const;
    size_t ItemCount() const { return items_.size(); }
    /// Changes whenever a shadow that the statics cast may have changed (an item that casts added,
    /// removed, moved or given another mesh); not for tints, glow or merging.
    uint64_t ShadowRevision() const { return shadowRevision_; }
    size_t BatchCount() const;

private:
    using RegionKey = std::pair<int, int>;
    struct Region {
        std::vector<Id> members;
        std::vector<std::unique_ptr<Mesh>> batches;
        std::vector<DrawItem> batchItems;
        bool dirty = true;
    };

    struct Entry {
        DrawItem item;
        /// Some vertex of the mesh glows.
        bool glows = false;
        /// The item has a middle or coarse mesh with fewer triangles than its own.
        bool plainer = false;
    };

    RegionKey KeyOf(const DrawItem& item) const;
    bool CanMerge(const Entry& entry) const;
    void Merge(Region& region);

    float regionSize_ = 24;
    Id nextId_ = 1;
    uint64_t shadowRevision_ = 0;
    std::unordered_map<Id, Entry> items_;
    std::unordered_map<Id, RegionKey> regionOf_;
    std::map<RegionKey, Region> regions_;
    mutable std::vector<DrawItem> drawList_;
    mutable bool drawListStale_ = true;
};

}  // namespace engine::render
