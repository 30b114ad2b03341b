#pragma once
// The sun's shadow map: one depth map fitted around the near part of the camera's view, with its
// placement snapped to whole texels so that shadow edges stay still while the camera moves.
//
// What never moves can be cached: a held placement, a little larger than the view needs, stays put
// while the camera's view stays inside it and the sun has turned by less than a small angle. The
// statics are drawn into a layer of their own only when the held placement changes; each frame starts
// from a copy of that layer and adds what moves.

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/GlHandle.h"

namespace engine::render {

class ShadowMap {
public:
    /// Metres: room behind the covered region towards the sun, so that tall casters outside it still
    /// shade it; no shadow is longer.
    static constexpr float kCasterReach = 60.0f;

    ShadowMap() = default;

    /// Radians the sun may turn before a held placement is given up.
    static constexpr float kSunTolerance = 0.005f;
    /// Share of the covered radius added round a held placement, so that the camera can move that far
    /// before the statics are drawn again.
    static constexpr float kHeldMargin = 1.0f / 16.0f;

    /// Allocates `size`×`size` depth maps (no-op when they already have that size).
    void Resize(int size);
    int Size() const { return size_; }
    /// Counts the times the maps were made anew: a context that keeps them bound binds them again when
    /// this changes, as a deleted texture's name may be given to a new one.
    uint64_t Revision() const { return revision_; }

    /// Places the map so that it covers the camera's view up to `distance` metres.
    /// `sunDirection` is the direction light travels. Held: keeps the held placement while it still
    /// covers the view (see the top), and returns true when it moved, so that the statics' layer must
    /// be drawn again. Not held (a picture drawn off screen): an exact placement for this frame alone,
    /// the held one kept for the next held fit; returns true.
    bool Fit(const Camera& camera, float aspect, Vec3 sunDirection, float distance, bool held);

    /// World to light clip space (depth -1..1), for drawing casters and culling against.
    const Mat4& LightViewProjection() const { return lightViewProjection_; }
    /// World to shadow-map coordinates: xy texture position, z depth, all 0..1.
    Mat4 TextureMatrix() const;
    /// Edge of one texel in metres, for biasing lookups.
    float TexelWorldSize() const { return texelWorld_; }

    /// Binds the statics' layer as the target, cleared; its contents are kept for later frames.
    void BeginStaticPass();
    /// Binds the frame's map as the target, starting from a copy of the statics' layer (`withStatics`)
    /// or cleared. Then DepthTexture is the frame's map.
    void BeginPass(bool withStatics);
    /// Makes DepthTexture the statics' layer itself, for a frame in which nothing else casts.
    void UseStaticLayer() { current_ = &staticLayer_; }
    /// The map to sample this frame.
    GLuint DepthTexture() const { return current_->depth.Get(); }
    /// A map of the same placement for the figures' shadows alone, drawn by another context while this
    /// one draws the rest (see SplitPass); sampled beside DepthTexture.
    GLuint FigureTexture() const { return figureLayer_.depth.Get(); }

private:
    struct Layer {
        GlTexture depth;
        GlFramebuffer framebuffer;
    };
    struct Placement {
        Vec3 light{0};
        /// Light-view position of the covered region's centre, snapped to texels.
        Vec3 center{0};
        /// Metres: half the edge of the square the view needs, and the room kept round it on each side.
        float radius = 0;
        float margin = 0;
    };

    void MakeLayer(Layer& layer) const;
    void Place(const Placement& placement);

    int size_ = 0;
    uint64_t revision_ = 0;
    Layer frameLayer_;
    Layer staticLayer_;
    Layer figureLayer_;
    const Layer* current_ = &frameLayer_;
    Placement heldPlacement_;
    bool holding_ = false;
    Mat4 lightViewProjection_{1.0f};
    float texelWorld_ = 0.05f;
};

}  // namespace engine::render
