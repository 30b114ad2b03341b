#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/Schema.h"

namespace engine {

/// Copies described fields from a source tree to its copy, then points references that led into the
/// source tree at the matching things of the copy. References to the rest of the scene stay.
class CopyContext {
public:
    void MapObject(RefId from, RefId to) { objects_[Key(from)] = to; }
    void MapComponent(RefId from, RefId to) { components_[Key(from)] = to; }
    void CopyFields(const TypeInfo& type, const void* source, void* target);
    /// Remaps every reference copied so far; call once the whole copy exists.
    void RemapAll();

private:
    static uint64_t Key(RefId id) { return (static_cast<uint64_t>(id.index) << 32) | id.generation; }
    void Remap(const ValueType& type, void* value);

    std::unordered_map<uint64_t, RefId> objects_;
    std::unordered_map<uint64_t, RefId> components_;
    std::vector<std::pair<const ValueType*, void*>> pending_;
};

/// Whether values of this type can hold scene references (and so need remapping when copied).
bool MayHoldReferences(const ValueType& type);

}  // namespace engine
