/*
 * Turns a MeshData into two sets of GPU buffers: interleaved vertices for shading, and welded
 * corners with only position and bone for depth-only drawing. The constructor creates the buffers
 * and records their layout in two vertex arrays, then hands over to Update, which checks, packs,
 * welds and uploads. Update can run again later, because the vertex arrays refer to buffer names
 * and glBufferData replaces only the storage behind them. Both sets draw the same number of
 * indices, but each has its own index type.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/core/Error.h"

namespace engine::render {

namespace {

/// 24 bytes. Colours travel sRGB-encoded so that dark albedos keep their precision in 8 bits.
struct GpuVertex {
    float position[3];
    int8_t normal[3];
    // Fills the byte after the three normal bytes, so that `color` starts at offset 16 without
    // padding.
    uint8_t bone;
    uint8_t color[4];
    float emission;
};
// The vector is uploaded as raw bytes with this size as stride, so a changed layout must fail to
// compile.
static_assert(sizeof(GpuVertex) == 24);

// Rounds to the nearest step, so 0.5 gives 64 and -1 gives -127; -128 is never produced.
int8_t PackSigned(float v) {
    return static_cast<int8_t>(std::lround(glm::clamp(v, -1.0f, 1.0f) * 127.0f));
}

// The sRGB curve spends more of the 256 steps on dark values: linear 0.01 is stored as 25, where a
// plain scaling would store 3.
uint8_t PackSrgb(float linear) {
    float c = glm::clamp(linear, 0.0f, 1.0f);
    float encoded = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
    return static_cast<uint8_t>(std::lround(encoded * 255.0f));
}

// Reads normals and colours by position index without checking lengths, so the data must have
// passed MeshData::IsValid.
std::vector<GpuVertex> Interleave(const MeshData& data) {
    std::vector<GpuVertex> vertices(data.VertexCount());
    for (size_t i = 0; i < vertices.size(); ++i) {
        GpuVertex& v = vertices[i];
        for (int c = 0; c < 3; ++c) {
            v.position[c] = data.positions[i][c];
            v.normal[c] = PackSigned(data.normals[i][c]);
        }
        for (int c = 0; c < 3; ++c) v.color[c] = PackSrgb(data.colors[i][c]);
        // Alpha is not a light value and skips the sRGB curve: 0.5 becomes 128.
        v.color[3] = static_cast<uint8_t>(std::lround(glm::clamp(data.colors[i].w, 0.0f, 1.0f) * 255.0f));
        v.bone = data.bones.empty() ? 0 : data.bones[i];
        v.emission = data.emission.empty() ? 0.0f : data.emission[i];
    }
    return vertices;
}

/// 16 bytes: a corner for depth-only drawing, with the bone it follows.
struct GpuCorner {
    float position[3];
    uint8_t bone;
    uint8_t padding[3];
};
// Three bytes of explicit padding keep the stride a multiple of four.
static_assert(sizeof(GpuCorner) == 16);

/// Corners shared between the triangles that meet there (same position and bone), and the triangles
/// re-indexed.
struct WeldedPositions {
    std::vector<GpuCorner> corners;
    std::vector<uint32_t> indices;
};

// Flat shading repeats a position for each face; here those repeats collapse. Two triangles that
// share an edge go from 6 vertices to 4 corners, still with 6 indices. `remap` holds the corner
// that replaces each original vertex.
WeldedPositions Weld(const MeshData& data) {
    WeldedPositions welded;
    std::unordered_map<uint64_t, std::vector<uint32_t>> buckets;
    std::vector<uint32_t> remap(data.VertexCount());
    for (size_t i = 0; i < data.VertexCount(); ++i) {
        Vec3 p = data.positions[i];
        uint8_t bone = data.bones.empty() ? 0 : data.bones[i];
        uint32_t bits[3];
        std::memcpy(bits, &p, sizeof(bits));
        // The key only narrows the search. Different corners may share one, so the exact
        // comparison of position and bone below decides. Corners at one place with different bones
        // stay apart, since they move apart when posed.
        uint64_t key = (uint64_t{bits[0]} * 73856093u) ^ (uint64_t{bits[1]} * 19349663u) ^
                       (uint64_t{bits[2]} * 83492791u) ^ (uint64_t{bone} << 56);
        auto& bucket = buckets[key];
        auto same = std::find_if(bucket.begin(), bucket.end(), [&](uint32_t k) {
            const GpuCorner& c = welded.corners[k];
            return Vec3{c.position[0], c.position[1], c.position[2]} == p && c.bone == bone;
        });
        if (same != bucket.end()) {
            remap[i] = *same;
        } else {
            remap[i] = static_cast<uint32_t>(welded.corners.size());
            bucket.push_back(remap[i]);
            welded.corners.push_back(GpuCorner{{p.x, p.y, p.z}, bone, {0, 0, 0}});
        }
    }
    welded.indices.reserve(data.indices.size());
    for (uint32_t index : data.indices) welded.indices.push_back(remap[index]);
    return welded;
}

/// Uploads `indices` to the bound element buffer, 16-bit when the vertex count allows.
GLenum UploadIndices(const std::vector<uint32_t>& indices, size_t vertexCount) {
    // With 65535 vertices the highest index is 65534, which still fits 16 bits. The returned type
    // must reach the draw call, and the upload lands in the element buffer of whichever vertex
    // array is bound.
    if (vertexCount <= 0xFFFF) {
        std::vector<uint16_t> small(indices.begin(), indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(small.size() * sizeof(uint16_t)),
                     small.data(), GL_STATIC_DRAW);
        return GL_UNSIGNED_SHORT;
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    return GL_UNSIGNED_INT;
}

// Each pointer call records the buffer bound to GL_ARRAY_BUFFER at that moment, so callers bind
// the vertex buffer first.
void PointAttributes() {
    auto offset = [](size_t bytes) { return reinterpret_cast<const void*>(bytes); };
    constexpr GLsizei stride = sizeof(GpuVertex);
    glEnableVertexAttribArray(attribute::kPosition);
    glVertexAttribPointer(attribute::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          offset(offsetof(GpuVertex, position)));
    glEnableVertexAttribArray(attribute::kNormal);
    // GL_TRUE scales the bytes back to fractions, so the shader sees a normal component of 127 as
    // 1.0.
    glVertexAttribPointer(attribute::kNormal, 3, GL_BYTE, GL_TRUE, stride,
                          offset(offsetof(GpuVertex, normal)));
    glEnableVertexAttribArray(attribute::kBone);
    glVertexAttribIPointer(attribute::kBone, 1, GL_UNSIGNED_BYTE, stride, offset(offsetof(GpuVertex, bone)));
    glEnableVertexAttribArray(attribute::kColor);
    glVertexAttribPointer(attribute::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          offset(offsetof(GpuVertex, color)));
    glEnableVertexAttribArray(attribute::kEmission);
    glVertexAttribPointer(attribute::kEmission, 1, GL_FLOAT, GL_FALSE, stride,
                          offset(offsetof(GpuVertex, emission)));
}

void PointPositionAttributes() {
    glEnableVertexAttribArray(attribute::kPosition);
    glVertexAttribPointer(attribute::kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(GpuCorner), nullptr);
    glEnableVertexAttribArray(attribute::kBone);
    glVertexAttribIPointer(attribute::kBone, 1, GL_UNSIGNED_BYTE, sizeof(GpuCorner),
                           reinterpret_cast<const void*>(offsetof(GpuCorner, bone)));
}

}  // namespace

Mesh::Mesh(const MeshData& data)
    : vertexArray_(gl::NewVertexArray()),
      vertices_(gl::NewBuffer()),
      indices_(gl::NewBuffer()),
      positionArray_(gl::NewVertexArray()),
      positions_(gl::NewBuffer()),
      positionIndices_(gl::NewBuffer()) {
    glBindVertexArray(vertexArray_.Get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Get());
    PointAttributes();
    // The element buffer binding belongs to the bound vertex array, so it is made while that array
    // is still bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Get());
    glBindVertexArray(positionArray_.Get());
    glBindBuffer(GL_ARRAY_BUFFER, positions_.Get());
    PointPositionAttributes();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, positionIndices_.Get());
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    Update(data);
}

// Works on whatever vertex array the caller has bound. Updates keep these attachments valid but
// may change IndexType, so read that again after an Update.
void Mesh::AttachBuffers() const {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Get());
    PointAttributes();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Get());
}

void Mesh::AttachPositionBuffers() const {
    glBindBuffer(GL_ARRAY_BUFFER, positions_.Get());
    PointPositionAttributes();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, positionIndices_.Get());
}

void Mesh::Update(const MeshData& data) {
    // Checked before any upload: rejected data leaves the previous contents in place.
    if (!data.IsValid()) throw EngineError("mesh data is inconsistent: array lengths or indices disagree");
    std::vector<GpuVertex> vertices = Interleave(data);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    // Binding the mesh's own vertex array makes its index buffer the target of UploadIndices.
    glBindVertexArray(vertexArray_.Get());
    indexType_ = UploadIndices(data.indices, data.VertexCount());

    WeldedPositions welded = Weld(data);
    glBindBuffer(GL_ARRAY_BUFFER, positions_.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(welded.corners.size() * sizeof(GpuCorner)),
                 welded.corners.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindVertexArray(positionArray_.Get());
    // Chosen by the welded count: 90000 vertices that weld to 15000 corners need 32-bit indices
    // above but 16-bit ones here.
    positionIndexType_ = UploadIndices(welded.indices, welded.corners.size());
    glBindVertexArray(0);
    // One count serves both sets, since Weld maps indices one for one.
    indexCount_ = static_cast<int>(data.indices.size());
    bounds_ = data.ComputeBounds();
    data_ = data;
}

// Once `mesh` exists, `data` is not looked at again; changed data needs Mesh::Update.
const Mesh& UploadOnce(std::unique_ptr<Mesh>& mesh, const MeshData& data) {
    if (!mesh) mesh = std::make_unique<Mesh>(data);
    return *mesh;
}

// On the fallback `mesh` stays null and the result refers to `whole`, which must outlive its use.
const Mesh& UploadOnce(std::unique_ptr<Mesh>& mesh, const MeshData& detail, const Mesh& whole) {
    return detail.indices.empty() ? whole : UploadOnce(mesh, detail);
}

}  // namespace engine::render
