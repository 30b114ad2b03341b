#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine::render {

class Mesh;

/// One mesh to draw this frame. The mesh must outlive the frame (for static items, until removed).
struct DrawItem {
    const Mesh* mesh = nullptr;
    /// Drawn instead of `mesh` where the item is small on screen, and cast its shadow; nullptr for none.
    const Mesh* coarseMesh = nullptr;
    /// Drawn instead of `mesh` where the item is of a middle size on screen; nullptr for none.
    const Mesh* middleMesh = nullptr;
    /// Model to world.
    Mat4 world{1.0f};
    /// Multiplies the vertex colours (linear RGB; alpha multiplies `alpha`).
    Color tint{1};
    /// Added to the lit colour everywhere on the item (linear RGB), e.g. a highlight flash.
    Color emission{0, 0, 0, 0};
    /// Scales the glow of the mesh's emissive vertices: 1 lamps on, 0 lamps off.
    float glow = 1;
    /// Below 1 the item is blended, drawn after the opaque ones from back to front.
    float alpha = 1;
    /// Off for the ground and anything else nothing lies beneath: it saves the shadow pass' time.
    bool castsShadow = true;
    bool receivesShadow = true;
};

/// A camera-facing ribbon through world-space points, e.g. a rope.
struct LineStrip {
    std::vector<Vec3> points;
    /// Linear RGBA.
    Color color{0.3f, 0.22f, 0.12f, 1};
    /// Metres.
    float width = 0.04f;
};

}  // namespace engine::render
