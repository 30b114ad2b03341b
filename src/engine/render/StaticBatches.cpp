#include "engine/render/StaticBatches.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

/// Vertex colours of `mesh` with the item's tint baked in, in world space.
void AppendBaked(MeshData& target, const DrawItem& item) {
    target.Append(item.mesh->Data(), item.world, Color{Vec3(item.tint), 1.0f});
}

/// Regions across, at most, of an item cut into tiles.
constexpr float kMostCutRegions = 4;

/// A vertex of a triangle being cut, with what is interpolated along an edge.
struct CutVertex {
    Vec3 position;
    Vec3 normal;
    Color color;
};

CutVertex Between(const CutVertex& a, const CutVertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.normal, b.normal, t),
            glm::mix(a.color, b.color, t)};
}

/// Keeps the part of the convex polygon where `axis` of the position is at least `edge` (`above`) or at
/// most `edge`.
void ClipPolygon(std::vector<CutVertex>& polygon, int axis, float edge, bool above) {
    std::vector<CutVertex> kept;
    auto inside = [&](const CutVertex& v) {
        return above ? v.position[axis] >= edge : v.position[axis] <= edge;
    };
    for (size_t i = 0; i < polygon.size(); ++i) {
        const CutVertex& a = polygon[i];
        const CutVertex& b = polygon[(i + 1) % polygon.size()];
        if (inside(a)) kept.push_back(a);
        if (inside(a) != inside(b))
            kept.push_back(Between(a, b, (edge - a.position[axis]) / (b.position[axis] - a.position[axis])));
    }
    polygon = std::move(kept);
}

/// Appends `item`, baked as by AppendBaked, cut along a `tileSize`-metre grid of the ground into one
/// mesh per tile that it covers: each piece is culled and lit on its own.
void AppendCut(std::map<std::pair<int, int>, MeshData>& tiles, const DrawItem& item, float tileSize) {
    MeshData baked;
    AppendBaked(baked, item);
    for (size_t i = 0; i + 2 < baked.indices.size(); i += 3) {
        std::vector<CutVertex> triangle;
        Bounds bounds;
        for (size_t k = 0; k < 3; ++k) {
            uint32_t v = baked.indices[i + k];
            triangle.push_back({baked.positions[v], baked.normals[v], baked.colors[v]});
            bounds.Add(baked.positions[v]);
        }
        // Tiles the triangle covers; one lying along a tile's edge goes to the tile above it.
        auto first = [&](float low) { return static_cast<int>(std::floor(low / tileSize)); };
        auto last = [&](float low, float high) {
            return std::max(first(low), static_cast<int>(std::ceil(high / tileSize)) - 1);
        };
        for (int x = first(bounds.min.x); x <= last(bounds.min.x, bounds.max.x); ++x) {
            for (int z = first(bounds.min.z); z <= last(bounds.min.z, bounds.max.z); ++z) {
                std::vector<CutVertex> piece = triangle;
                ClipPolygon(piece, 0, static_cast<float>(x) * tileSize, true);
                ClipPolygon(piece, 0, static_cast<float>(x + 1) * tileSize, false);
                ClipPolygon(piece, 2, static_cast<float>(z) * tileSize, true);
                ClipPolygon(piece, 2, static_cast<float>(z + 1) * tileSize, false);
                if (piece.size() < 3) continue;
                MeshData& tile = tiles[{x, z}];
                auto base = static_cast<uint32_t>(tile.positions.size());
                for (const CutVertex& v : piece) {
                    tile.positions.push_back(v.position);
                    tile.normals.push_back(glm::normalize(v.normal));
                    tile.colors.push_back(v.color);
                }
                for (uint32_t k = 1; k + 1 < piece.size(); ++k) {
                    tile.indices.insert(tile.indices.end(), {base, base + k, base + k + 1});
                }
            }
        }
    }
}

bool Glows(const DrawItem& item) {
    if (!item.mesh) return false;
    const std::vector<float>& emission = item.mesh->Data().emission;
    return std::any_of(emission.begin(), emission.end(), [](float e) { return e > 0.0f; });
}

/// Metres the item's bounds cover along the ground, the longer way.
float GroundWidth(const DrawItem& item) {
    Vec3 extent = item.mesh->LocalBounds().Transformed(item.world).Extent();
    return std::max(extent.x, extent.z);
}

bool HasPlainerCopy(const DrawItem& item) {
    auto fewer = [&](const Mesh* copy) {
        return item.mesh && copy && copy->TriangleCount() < item.mesh->TriangleCount();
    };
    return fewer(item.middleMesh) || fewer(item.coarseMesh);
}

}  // namespace

StaticBatches::Id StaticBatches::Add(const DrawItem& item) {
    Id id = nextId_++;
    items_.emplace(id, Entry{item, Glows(item), HasPlainerCopy(item)});
    RegionKey key = KeyOf(item);
    regionOf_.emplace(id, key);
    Region& region = regions_[key];
    region.members.push_back(id);
    region.dirty = true;
    drawListStale_ = true;
    if (item.castsShadow) ++shadowRevision_;
    return id;
}

void StaticBatches::Remove(Id id) {
    auto found = regionOf_.find(id);
    if (found == regionOf_.end()) return;
    Region& region = regions_[found->second];
    std::erase(region.members, id);
    region.dirty = true;
    if (items_.at(id).item.castsShadow) ++shadowRevision_;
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
    entry.plainer = HasPlainerCopy(item);
    if ((item.castsShadow || entry.item.castsShadow) &&
        (item.mesh != entry.item.mesh || item.world != entry.item.world ||
         item.castsShadow != entry.item.castsShadow))
        ++shadowRevision_;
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
    if (!items_.empty()) ++shadowRevision_;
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

bool StaticBatches::CanMerge(const Entry& entry) const {
    const DrawItem& item = entry.item;
    // An item wider than a region is never small enough on screen for its plainer copies.
    return item.mesh && !entry.glows && (!entry.plainer || GroundWidth(item) > regionSize_) &&
           item.alpha >= 1.0f && item.tint.w >= 1.0f && Vec3(item.emission) == Vec3{0};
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
    // One merged mesh per combination of shadow flags; items wider than a region (the lawn, the paths)
    // are cut into tiles of half a region, so that a lamp costs only the tiles it reaches. The far
    // surroundings stay whole: cut, they would cost many draws and meet no lamp.
    MeshData merged[2][2];
    std::map<RegionKey, MeshData> cut[2][2];
    float tileSize = regionSize_ * 0.5f;
    for (Id id : region.members) {
        const Entry& entry = items_.at(id);
        const DrawItem& item = entry.item;
        if (!CanMerge(entry)) continue;
        float width = GroundWidth(item);
        if (width > regionSize_ && width <= kMostCutRegions * regionSize_) {
            AppendCut(cut[item.castsShadow][item.receivesShadow], item, tileSize);
        } else {
            AppendBaked(merged[item.castsShadow][item.receivesShadow], item);
        }
    }
    auto addBatch = [&](const MeshData& data, int casts, int receives) {
        if (data.indices.empty()) return;
        region.batches.push_back(std::make_unique<Mesh>(data));
        DrawItem batch;
        batch.mesh = region.batches.back().get();
        batch.castsShadow = casts != 0;
        batch.receivesShadow = receives != 0;
        region.batchItems.push_back(batch);
    };
    for (int casts = 0; casts < 2; ++casts) {
        for (int receives = 0; receives < 2; ++receives) {
            addBatch(merged[casts][receives], casts, receives);
            for (const auto& [tile, data] : cut[casts][receives]) addBatch(data, casts, receives);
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
