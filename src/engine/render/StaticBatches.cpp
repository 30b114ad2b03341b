#include "engine/render/StaticBatches.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

/// Vertex colours of `mesh` with the item's tint baked in, in world space.
void AppendBaked(MeshData& target, const DrawItem& item) {
    target.Append(item.mesh->Data(), item.world, Color{Vec3(item.tint), 1.0f});
}

bool Glows(const DrawItem& item) {
    if (!item.mesh) return false;
    const std::vector<float>& emission = item.mesh->Data().emission;
    return std::any_of(emission.begin(), emission.end(), [](float e) { return e > 0.0f; });
}

}  // namespace

StaticBatches::Id StaticBatches::Add(const DrawItem& item) {
    Id id = nextId_++;
    items_.emplace(id, Entry{item, Glows(item)});
    RegionKey key = KeyOf(item);
    regionOf_.emplace(id, key);
    Region& region = regions_[key];
    region.members.push_back(id);
    region.dirty = true;
    drawListStale_ = true;
    return id;
}

void StaticBatches::Remove(Id id) {
    auto found = regionOf_.find(id);
    if (found == regionOf_.end()) return;
    Region& region = regions_[found->second];
    std::erase(region.members, id);
    region.dirty = true;
    items_.erase(id);
    regionOf_.erase(found);
    drawListStale_ = true;
}

void StaticBatches::Update(Id id, const DrawItem& item) {
    auto found = items_.find(id);
    if (found == items_.end()) return;
    Entry& entry = found->second;
    bool wasMerged = CanMerge(entry);
    if (item.mesh != entry.item.mesh) entry.glows = Glows(item);
    entry.item = item;
    RegionKey& key = regionOf_.at(id);
    if (RegionKey now = KeyOf(item); now != key) {
        Region& left = regions_[key];
        std::erase(left.members, id);
        left.dirty = true;
        key = now;
        regions_[key].members.push_back(id);
        regions_[key].dirty = true;
    } else if (wasMerged || CanMerge(entry)) {
        regions_[key].dirty = true;
    }
    drawListStale_ = true;
}

void StaticBatches::Clear() {
    items_.clear();
    regionOf_.clear();
    regions_.clear();
    drawListStale_ = true;
}

StaticBatches::RegionKey StaticBatches::KeyOf(const DrawItem& item) const {
    Vec3 position = Vec3(item.world[3]);
    return {static_cast<int>(std::floor(position.x / regionSize_)),
            static_cast<int>(std::floor(position.z / regionSize_))};
}

bool StaticBatches::CanMerge(const Entry& entry) {
    const DrawItem& item = entry.item;
    return item.mesh && !entry.glows && item.alpha >= 1.0f && item.tint.w >= 1.0f &&
           Vec3(item.emission) == Vec3{0};
}

void StaticBatches::Build(float regionSize) {
    if (regionSize > 0.0f && regionSize != regionSize_) {
        // New region edges: sort every item again.
        regionSize_ = regionSize;
        std::map<RegionKey, Region> regrouped;
        for (const auto& [id, entry] : items_) {
            RegionKey key = KeyOf(entry.item);
            regionOf_[id] = key;
            regrouped[key].members.push_back(id);
        }
        regions_ = std::move(regrouped);
    }
    for (auto& [key, region] : regions_) {
        if (region.dirty) Merge(region);
    }
    std::erase_if(regions_, [](const auto& entry) { return entry.second.members.empty(); });
    drawListStale_ = true;
}

void StaticBatches::Merge(Region& region) {
    region.batches.clear();
    region.batchItems.clear();
    // One merged mesh per combination of shadow flags.
    MeshData merged[2][2];
    for (Id id : region.members) {
        const Entry& entry = items_.at(id);
        const DrawItem& item = entry.item;
        if (CanMerge(entry)) AppendBaked(merged[item.castsShadow][item.receivesShadow], item);
    }
    for (int casts = 0; casts < 2; ++casts) {
        for (int receives = 0; receives < 2; ++receives) {
            if (merged[casts][receives].indices.empty()) continue;
            region.batches.push_back(std::make_unique<Mesh>(merged[casts][receives]));
            DrawItem batch;
            batch.mesh = region.batches.back().get();
            batch.castsShadow = casts != 0;
            batch.receivesShadow = receives != 0;
            region.batchItems.push_back(batch);
        }
    }
    region.dirty = false;
}

const std::vector<DrawItem>& StaticBatches::Items() const {
    if (!drawListStale_) return drawList_;
    drawList_.clear();
    for (const auto& [key, region] : regions_) {
        if (!region.dirty)
            drawList_.insert(drawList_.end(), region.batchItems.begin(), region.batchItems.end());
        for (Id id : region.members) {
            const Entry& entry = items_.at(id);
            if (region.dirty || !CanMerge(entry)) drawList_.push_back(entry.item);
        }
    }
    drawListStale_ = false;
    return drawList_;
}

size_t StaticBatches::BatchCount() const {
    size_t count = 0;
    for (const auto& [key, region] : regions_) count += region.batches.size();
    return count;
}

}  // namespace engine::render
