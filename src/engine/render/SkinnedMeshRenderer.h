#pragma once

#include "engine/render/Appearance.h"

#include <string>
#include <vector>

#include "engine/render/SkinnedDrawItem.h"
#include "engine/render/SkinnedModel.h"
#include "engine/scene/Component.h"

namespace engine::render {

/// Draws a skinned model posed by bone objects, in one draw call (and one for its shadow). The bone
/// list follows the model's bone order and can be replaced at run time, e.g. when a skin is moved
/// onto another skeleton of the same names.
class SkinnedMeshRenderer : public Component, public SkinnedSource, public Appearance {
public:
    static void Describe(Schema<SkinnedMeshRenderer>& schema);
    /// With no bones given, binds them by name below the root bone (see RebindBones): below
    /// `rootBone`, or, without one, below the renderer's parent (the figure that holds both the mesh
    /// and its armature).
    void OnEnable() override;
    void OnDisable() override;
    ~SkinnedMeshRenderer() override;

    AssetRef<SkinnedModel> model;
    Ref<SceneObject> rootBone;
    /// One per bone of the model; an absent bone leaves its vertices at rest around the renderer.
    std::vector<Ref<SceneObject>> bones;

    /// `root` becomes the root bone, and each bone the first object of the same name in its subtree
    /// (the root included, depth first, active objects only); a bone without a namesake stays.
    void RebindBones(Ref<SceneObject> root);
    void SetBones(std::vector<Ref<SceneObject>> replacement) { bones = std::move(replacement); }
    void SetRootBone(Ref<SceneObject> root) { rootBone = root; }
    /// The name each bone slot stands for: the bound object's name, or the model's bone name.
    std::string BoneName(size_t index) const;
    /// The world box around the posed mesh.
    Bounds WorldBounds();

    void GatherSkinned(std::vector<SkinnedDrawItem>& out) override;

private:
    void Pose();

    std::vector<Vec4> rows_;
    Bounds bounds_;
    bool registered_ = false;
};

}  // namespace engine::render
