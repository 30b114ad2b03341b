#pragma once
// A skeleton: named bones in a hierarchy with their rest pose. Characters build their bones as scene
// objects from it (Armature); skinned models take their bind pose from it.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace engine::animation {

struct SkeletonBone {
    static void Describe(Schema<SkeletonBone>& schema);

    std::string name;
    /// Empty for a root bone; otherwise a bone listed earlier.
    std::string parent;
    /// Rest pose relative to the parent, metres.
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

class Skeleton : public DataAsset {
public:
    static void Describe(Schema<Skeleton>& schema);
    /// Throws EngineError for a repeated bone, an unknown parent or a parent listed after its child.
    void OnLoaded() override;

    std::vector<SkeletonBone> bones;

    /// The bone's index, or -1.
    int Find(const std::string& name) const;
    /// Index of each bone's parent, -1 for roots.
    const std::vector<int>& Parents() const;
    /// Rest pose of each bone in the skeleton's space (where the roots' parent stands).
    const std::vector<Mat4>& RestMatrices() const;

private:
    /// Worked out on first use, so that assets loaded before this one may ask.
    void Prepare() const;

    mutable std::vector<int> parents_;
    mutable std::vector<Mat4> rest_;
};

/// Builds the bones of a skeleton as child objects of its object, in the rest pose, when created.
/// Bones that already exist (a copy of a built character) are kept; the names are the bones' names.
class Armature : public Component {
public:
    static void Describe(Schema<Armature>& schema);
    void OnCreate() override;

    AssetRef<Skeleton> skeleton;

    /// Creates whichever bones are missing; called on creation, again after bones were removed.
    void Build();
    /// The first bone of that name below the armature (depth first), or nullptr.
    SceneObject* Bone(const std::string& name) const;
};

/// The first object named `name` in `root`'s subtree, `root` included, depth first in child order;
/// inactive objects are skipped unless `includeInactive`. Bones are found this way.
SceneObject* FindInSubtree(SceneObject& root, const std::string& name, bool includeInactive = false);

}  // namespace engine::animation
