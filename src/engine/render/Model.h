#pragma once
// A model asset: a list of shapes in content/models/, merged into one vertex-coloured mesh at load.

#include <memory>

#include "engine/render/ModelBuilder.h"
#include "engine/scene/Asset.h"

namespace engine::render {

class Mesh;

inline EnumInfo DescribeEnum(ShapeKind*) {
    return {"ShapeKind",
            {{"box", 0}, {"cylinder", 1}, {"cone", 2}, {"sphere", 3}, {"lathe", 4}, {"extrusion", 5}}};
}

/// One shape as content writes it.
struct Shape : ShapeDesc {
    static void Describe(Schema<Shape>& schema);
};

class Model : public DataAsset {
public:
    static void Describe(Schema<Model>& schema);
    void OnLoaded() override;

    /// The merged shapes on the CPU (for deformable copies and icons).
    const MeshData& Data() const { return data_; }
    /// The mesh on the GPU, uploaded on first use (a GL context must be current).
    const Mesh& GetMesh() const;
    /// The model with fewer faces, for where it is small on screen (see CoarseShape); uploaded on first
    /// use.
    const Mesh& GetCoarseMesh() const;
    /// The model with fewer segments and no bevels, for a middle distance (see MiddleShape); uploaded
    /// on first use.
    const Mesh& GetMiddleMesh() const;
    const Bounds& LocalBounds() const { return bounds_; }

    std::vector<Shape> shapes;
    bool groundShade = true;

private:
    MeshData data_;
    MeshData coarseData_;
    MeshData middleData_;
    Bounds bounds_;
    mutable std::unique_ptr<Mesh> mesh_;
    mutable std::unique_ptr<Mesh> coarseMesh_;
    mutable std::unique_ptr<Mesh> middleMesh_;
};

}  // namespace engine::render
