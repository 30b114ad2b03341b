/*
 * Fits an orthographic sun view around the near part of the camera's view and prepares the depth
 * layers drawn with it. Resize must come first, as it creates the textures. Fit then sets the
 * light matrix and returns false only when a held placement was kept, which means that static
 * depth drawn earlier still matches. BeginStaticPass opens the static layer for drawing, and
 * BeginPass starts the frame's layer from a copy of it or from empty.
 */
#include "engine/render/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/Error.h"

namespace engine::render {

namespace {

/// Corners of the camera's view between `nearDistance` and `farDistance`, in world space.
std::array<Vec3, 8> SliceCorners(const Camera& camera, float aspect, float nearDistance, float farDistance) {
    Mat4 toWorld = glm::inverse(camera.view);
    float tanHalf = std::tan(glm::radians(camera.fovDegrees) * 0.5f);
    std::array<Vec3, 8> corners;
    int i = 0;
    for (float d : {nearDistance, farDistance}) {
        for (float sx : {-1.0f, 1.0f}) {
            for (float sy : {-1.0f, 1.0f}) {
                // Depth is positive along the view, as in the left-handed view matrix. At 90
                // degrees and aspect 2, a distance of 10 gives x = ±20 and y = ±10.
                Vec3 local{sx * tanHalf * aspect * d, sy * tanHalf * d, d};
                corners[i++] = Vec3(toWorld * Vec4(local, 1.0f));
            }
        }
    }
    return corners;
}

Mat4 LightView(Vec3 light) {
    // An up vector nearly parallel to the light would leave the view without a defined sideways
    // axis, so a light within about 8 degrees of vertical uses forward instead.
    Vec3 up = std::abs(light.y) > 0.99f ? kForward : kUp;
    // The eye stays at the origin, so light space depends on the sun alone and its texel grid does
    // not slide with the camera.
    return glm::lookAtLH(Vec3{0}, light, up);
}

}  // namespace

void ShadowMap::MakeLayer(Layer& layer) const {
    layer.depth.Reset(gl::NewTexture());
    layer.framebuffer.Reset(gl::NewFramebuffer());
    gl::StoreTexture(layer.depth.Get(), GL_DEPTH_COMPONENT24, IVec2{size_, size_}, GL_LINEAR);
    // Comparison mode is what sampler2DShadow needs: a read returns how much of the sample passes
    // the test, not the stored depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, layer.depth.Get(), 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        throw EngineError(
            fmt::format("a {0}x{0} shadow map is not supported (status {1:#x})", size_, status));
    }
}

void ShadowMap::Resize(int size) {
    if (size == size_ && frameLayer_.depth) return;
    size_ = size;
    ++revision_;
    MakeLayer(frameLayer_);
    MakeLayer(staticLayer_);
    MakeLayer(figureLayer_);
    current_ = &frameLayer_;
    // The new static layer is empty, so the held placement is dropped and the next held Fit
    // returns true.
    holding_ = false;
}

bool ShadowMap::Fit(const Camera& camera, float aspect, Vec3 sunDirection, float distance, bool held) {
    float farDistance = std::min(distance, camera.farClip);
    auto corners = SliceCorners(camera, aspect, camera.nearClip, farDistance);
    Vec3 center{0};
    for (Vec3 c : corners) center += c;
    center /= 8.0f;
    // A sphere keeps its size as the camera turns. Rounding up to half units makes 12.3 into 12.5,
    // and lets the held test compare radii exactly.
    float radius = 0;
    for (Vec3 c : corners) radius = std::max(radius, glm::distance(c, center));
    // A radius that moves in whole steps keeps the texel size, and so the edges, steady.
    radius = std::ceil(radius * 2.0f) * 0.5f;
    Vec3 light = glm::normalize(sunDirection);

    if (held && holding_) {
        const Placement& kept = heldPlacement_;
        // The new centre is measured in the kept light's space, since the kept centre is stored in
        // that space.
        Vec3 offset = glm::abs(Vec3(LightView(kept.light) * Vec4(center, 1.0f)) - kept.center);
        bool covered = radius == kept.radius && offset.x <= kept.margin && offset.y <= kept.margin &&
                       offset.z <= kept.margin;
        // A larger dot product means a smaller angle, so this holds while the sun has turned by no
        // more than kSunTolerance.
        if (covered && glm::dot(light, kept.light) >= std::cos(kSunTolerance)) {
            Place(kept);
            return false;
        }
    }
    Placement placement{light, Vec3(LightView(light) * Vec4(center, 1.0f)), radius, 0.0f};
    if (held) placement.margin = radius * kHeldMargin;
    float texel = 2.0f * (radius + placement.margin) / static_cast<float>(std::max(size_, 1));
    // Snapping to whole texels stops shadow edges from crawling as the camera moves: with a texel
    // of 0.05, x = 1.23 becomes 1.20. The texel size must be worked out as in Place, margin
    // included.
    placement.center.x = std::floor(placement.center.x / texel) * texel;
    placement.center.y = std::floor(placement.center.y / texel) * texel;
    if (held) {
        heldPlacement_ = placement;
        holding_ = true;
    }
    Place(placement);
    return true;
}

void ShadowMap::Place(const Placement& placement) {
    const Vec3& c = placement.center;
    float r = placement.radius + placement.margin;
    texelWorld_ = 2.0f * r / static_cast<float>(std::max(size_, 1));
    // The near side reaches back by kCasterReach, so items between the sun and the sphere still
    // cast into it.
    Mat4 projection = glm::orthoLH_NO(c.x - r, c.x + r, c.y - r, c.y + r, c.z - r - kCasterReach, c.z + r);
    lightViewProjection_ = projection * LightView(placement.light);
}

Mat4 ShadowMap::TextureMatrix() const {
    // Scales first, then shifts, taking clip range -1..1 to texture range 0..1 on all three axes.
    Mat4 toTexture = glm::translate(Mat4{1.0f}, Vec3{0.5f}) * glm::scale(Mat4{1.0f}, Vec3{0.5f});
    return toTexture * lightViewProjection_;
}

void ShadowMap::BeginStaticPass() {
    glBindFramebuffer(GL_FRAMEBUFFER, staticLayer_.framebuffer.Get());
    glViewport(0, 0, size_, size_);
    // Clearing obeys the depth mask, so depth writes must be on; the same goes for the clear in
    // BeginPass.
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::BeginPass(bool withStatics) {
    current_ = &frameLayer_;
    glViewport(0, 0, size_, size_);
    if (withStatics) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, staticLayer_.framebuffer.Get());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameLayer_.framebuffer.Get());
        // A depth blit needs matching formats and nearest filtering; MakeLayer gives the layers
        // one format and size.
        glBlitFramebuffer(0, 0, size_, size_, 0, 0, size_, size_, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, frameLayer_.framebuffer.Get());
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, frameLayer_.framebuffer.Get());
        glClear(GL_DEPTH_BUFFER_BIT);
    }
}

}  // namespace engine::render
