/*
 * Turns a flat list of named bones into parent indices and rest matrices, and builds scene objects
 * from that list. The arrays are filled lazily behind const getters, and one check there
 * guarantees that parents come before their children. Armature relies on that order: a single pass
 * from first to last always finds the parent object already made. Bones are later looked up by
 * name with a depth-first search.
 */
#include "engine/animation/Skeleton.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine::animation {

void SkeletonBone::Describe(Schema<SkeletonBone>& schema) {
    schema.Field("name", &SkeletonBone::name)
        .Field("parent", &SkeletonBone::parent)
        .Field("position", &SkeletonBone::position)
        .Field("rotation", &SkeletonBone::rotation);
}

void Skeleton::Describe(Schema<Skeleton>& schema) {
    schema.Field("bones", &Skeleton::bones);
}

void Skeleton::OnLoaded() {
    // Emptying one array is enough to make Prepare start over, so changed bones are checked again.
    parents_.clear();
    Prepare();
}

void Skeleton::Prepare() const {
    // Matching sizes mean the work is done. A throw below leaves the arrays shorter than the bone
    // list, so the next call checks again and throws again.
    if (parents_.size() == bones.size() && rest_.size() == bones.size()) return;
    parents_.clear();
    rest_.clear();
    for (size_t i = 0; i < bones.size(); ++i) {
        const SkeletonBone& bone = bones[i];
        // Find returns the first match, so a second bone of the same name gets the earlier index
        // and is caught here.
        if (Find(bone.name) != static_cast<int>(i))
            throw EngineError(Path() + ": bone \"" + bone.name + "\" is listed twice");
        int parent = bone.parent.empty() ? -1 : Find(bone.parent);
        if (!bone.parent.empty() && (parent < 0 || parent >= static_cast<int>(i)))
            throw EngineError(Path() + ": the parent \"" + bone.parent + "\" of \"" + bone.name +
                              "\" must be a bone listed before it");
        // Rotation applies first, then translation. The parent's rest matrix, finished in an
        // earlier round, is multiplied on the left.
        Mat4 local = glm::translate(Mat4(1), bone.position) * glm::mat4_cast(bone.rotation);
        parents_.push_back(parent);
        rest_.push_back(parent < 0 ? local : rest_[static_cast<size_t>(parent)] * local);
    }
}

const std::vector<int>& Skeleton::Parents() const {
    Prepare();
    return parents_;
}

const std::vector<Mat4>& Skeleton::RestMatrices() const {
    Prepare();
    return rest_;
}

int Skeleton::Find(const std::string& name) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

void Armature::Describe(Schema<Armature>& schema) {
    schema.Field("skeleton", &Armature::skeleton);
}

void Armature::OnCreate() {
    Build();
}

void Armature::Build() {
    if (!skeleton) return;
    std::vector<SceneObject*> made(skeleton->bones.size(), nullptr);
    for (size_t i = 0; i < skeleton->bones.size(); ++i) {
        const SkeletonBone& bone = skeleton->bones[i];
        int parent = skeleton->Parents()[i];
        SceneObject* above = parent < 0 ? &Object() : made[static_cast<size_t>(parent)];
        // A bone found here keeps its current pose; only newly created ones are set to the rest
        // pose.
        SceneObject* existing = above->Find(bone.name);
        if (!existing) {
            existing = &GetWorld().CreateObject(bone.name, above);
            existing->SetLocalPosition(bone.position);
            existing->SetLocalRotation(bone.rotation);
        }
        made[i] = existing;
    }
}

SceneObject* Armature::Bone(const std::string& name) const {
    return FindInSubtree(Object(), name);
}

SceneObject* FindInSubtree(SceneObject& root, const std::string& name, bool includeInactive) {
    // A skipped object hides its whole subtree, so an active child below an inactive parent is not
    // found either.
    if ((!includeInactive && !root.ActiveInHierarchy()) || root.Destroying()) return nullptr;
    if (root.Name() == name) return &root;
    for (SceneObject* child : root.Children())
        if (SceneObject* found = FindInSubtree(*child, name, includeInactive)) return found;
    return nullptr;
}

}  // namespace engine::animation
