#pragma once
// A mesh uploaded to the GPU, drawn by the Renderer through DrawItems. Needs a current GL context for
// its whole life.

#include <memory>

#include "engine/render/Bounds.h"
#include "engine/render/GlHandle.h"
#include "engine/render/MeshData.h"

namespace engine::render {

/// Vertex attribute slots shared by the mesh's vertex array and every shader.
namespace attribute {
inline constexpr GLuint kPosition = 0;
inline constexpr GLuint kNormal = 1;
inline constexpr GLuint kColor = 2;
inline constexpr GLuint kEmission = 3;
inline constexpr GLuint kBone = 4;
/// Per-instance data: three rows of the affine world matrix, tint, emission, flags.
inline constexpr GLuint kWorldRow0 = 5;
inline constexpr GLuint kTint = 8;
inline constexpr GLuint kInstanceEmission = 9;
inline constexpr GLuint kFlags = 10;
}  // namespace attribute

class Mesh {
public:
    /// Uploads `data`; throws EngineError when it is not valid (see MeshData::IsValid).
    explicit Mesh(const MeshData& data);

    /// Replaces the mesh's contents, e.g. a ground patch that the spade has dug deeper.
    void Update(const MeshData& data);

    /// The data last uploaded, kept for merging static geometry and for tools.
    const MeshData& Data() const { return data_; }
    const Bounds& LocalBounds() const { return bounds_; }
    int IndexCount() const { return indexCount_; }
    int TriangleCount() const { return indexCount_ / 3; }
    GLenum IndexType() const { return indexType_; }
    /// Binds the vertex array; per-instance attributes are pointed at by the renderer.
    void Bind() const { glBindVertexArray(vertexArray_.Get()); }
    /// Points the bound vertex array at the mesh's buffers, for a context that shares the buffers and
    /// not the mesh's own vertex array.
    void AttachBuffers() const;
    /// Binds a copy of positions and bones only whose triangles share their corners, for depth-only
    /// drawing: a few times fewer vertices to transform than the flat-shaded mesh.
    void BindPositions() const { glBindVertexArray(positionArray_.Get()); }
    GLenum PositionIndexType() const { return positionIndexType_; }
    /// The positions' copy pointed at by the bound vertex array (see AttachBuffers).
    void AttachPositionBuffers() const;

private:
    GlVertexArray vertexArray_;
    GlBuffer vertices_;
    GlBuffer indices_;
    GlVertexArray positionArray_;
    GlBuffer positions_;
    GlBuffer positionIndices_;
    GLenum positionIndexType_ = GL_UNSIGNED_SHORT;
    MeshData data_;
    Bounds bounds_;
    int indexCount_ = 0;
    GLenum indexType_ = GL_UNSIGNED_SHORT;
};

/// `data` uploaded into `mesh` the first time (a GL context must be current).
const Mesh& UploadOnce(std::unique_ptr<Mesh>& mesh, const MeshData& data);
/// The same for a plainer copy of a model: `whole` itself when the copy is empty (it left nothing, or
/// nothing was plainer).
const Mesh& UploadOnce(std::unique_ptr<Mesh>& mesh, const MeshData& detail, const Mesh& whole);

}  // namespace engine::render
