#pragma once
// What the renderer needs to draw a skinned mesh: each vertex follows the one bone it is bound to
// (rigid binding), so a whole figure is one mesh and one draw call, posed by its bones' matrices.

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine::render {

class Mesh;

/// Bones a skinned mesh may have; the vertex shader holds three rows per bone.
inline constexpr int kMaxSkinBones = 64;

struct SkinnedDrawItem {
    const Mesh* mesh = nullptr;
    /// Drawn instead of `mesh` where the figure is small on screen; nullptr for none.
    const Mesh* coarseMesh = nullptr;
    /// Drawn instead of `mesh` where the figure is of middling size on screen; nullptr for none.
    const Mesh* middleMesh = nullptr;
    /// Casts the figure's shadow; nullptr for the coarse mesh, or `mesh` when there is none.
    const Mesh* shadowMesh = nullptr;
    /// Per bone, the three rows of the affine matrix from the mesh's bind space to the world.
    std::span<const Vec4> boneRows;
    Bounds worldBounds;
    Color tint{1};
    Color emission{0, 0, 0, 0};
    float glow = 1;
    float alpha = 1;
    bool castsShadow = true;
    bool receivesShadow = true;
};

/// Something registered with the renderer that hands it skinned items for every frame it draws.
class SkinnedSource {
public:
    virtual ~SkinnedSource() = default;
    /// Appends this frame's items; their bone rows must stay valid until the frame is drawn.
    virtual void GatherSkinned(std::vector<SkinnedDrawItem>& out) = 0;
};

}  // namespace engine::render
