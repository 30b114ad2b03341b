#pragma once
// A model whose shapes are bound to the bones of a skeleton (a character). Shapes are placed in the
// skeleton's rest pose; a shape on a left or right bone that is mirrored across x = 0 puts its copy
// on the other side's bone ("mixamorig:LeftHand" and "mixamorig:RightHand").

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Skeleton.h"
#include "engine/render/Model.h"

namespace engine::render {

class Mesh;

class SkinnedModel : public DataAsset {
public:
    static void Describe(Schema<SkinnedModel>& schema);
    SkinnedModel();
    ~SkinnedModel() override;
    /// Builds the mesh; throws EngineError naming the model for an unknown bone or too many bones.
    void OnLoaded() override;

    AssetRef<animation::Skeleton> skeleton;
    /// Shapes without a bone follow the skeleton's first bone.
    std::vector<Shape> shapes;
    bool groundShade = false;

    const MeshData& Data() const { return data_; }
    /// The mesh on the GPU, uploaded on first use (a GL context must be current).
    const Mesh& GetMesh() const;
    /// The figure with fewer faces, for where it is small on screen (see CoarseShape); uploaded on
    /// first use.
    const Mesh& GetCoarseMesh() const;
    /// The figure with its small parts made plainer, for a middle distance (see MiddleShape); uploaded
    /// on first use.
    const Mesh& GetMiddleMesh() const;
    /// The figure as its shadow shows it, without its small parts (see CoarseShape): uploaded on first
    /// use.
    const Mesh& GetShadowMesh() const;
    /// Bone names in the order of the vertices' bone indices.
    const std::vector<std::string>& BoneNames() const { return boneNames_; }
    /// Per bone, from the model's space to the bone's rest frame.
    const std::vector<Mat4>& InverseBind() const { return inverseBind_; }
    /// Per bone, the rest-pose box of the vertices bound to it (empty for none).
    const std::vector<Bounds>& BoneBounds() const { return boneBounds_; }

private:
    MeshData data_;
    MeshData coarseData_;
    MeshData middleData_;
    MeshData shadowData_;
    std::vector<std::string> boneNames_;
    std::vector<Mat4> inverseBind_;
    std::vector<Bounds> boneBounds_;
    mutable std::unique_ptr<Mesh> mesh_;
    mutable std::unique_ptr<Mesh> coarseMesh_;
    mutable std::unique_ptr<Mesh> middleMesh_;
    mutable std::unique_ptr<Mesh> shadowMesh_;
};

/// "Left" and "Right" swapped in a bone name; the name itself when it has neither.
std::string OppositeBone(const std::string& name);

}  // namespace engine::render
