#pragma once
// The sun's shadow map: one depth map fitted around the near part of the camera's view, with its
// placement snapped to whole texels so that shadow edges stay still while the camera moves.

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

    /// Allocates a `size`×`size` depth map (no-op when it already has that size).
    void Resize(int size);
    int Size() const { return size_; }

    /// Places the map so that it covers the camera's view up to `distance` metres.
    /// `sunDirection` is the direction light travels.
    void Fit(const Camera& camera, float aspect, Vec3 sunDirection, float distance);

    /// World to light clip space (depth -1..1), for drawing casters and culling against.
    const Mat4& LightViewProjection() const { return lightViewProjection_; }
    /// World to shadow-map coordinates: xy texture position, z depth, all 0..1.
    Mat4 TextureMatrix() const;
    /// Edge of one texel in metres, for biasing lookups.
    float TexelWorldSize() const { return texelWorld_; }

    /// Binds the map as the target of the shadow pass, with a cleared depth buffer.
    void BeginPass() const;
    GLuint DepthTexture() const { return depth_.Get(); }

private:
    int size_ = 0;
    GlTexture depth_;
    GlFramebuffer framebuffer_;
    Mat4 lightViewProjection_{1.0f};
    float texelWorld_ = 0.05f;
};

}  // namespace engine::render
