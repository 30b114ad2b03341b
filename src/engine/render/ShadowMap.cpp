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
                Vec3 local{sx * tanHalf * aspect * d, sy * tanHalf * d, d};
                corners[i++] = Vec3(toWorld * Vec4(local, 1.0f));
            }
        }
    }
    return corners;
}

}  // namespace

void ShadowMap::Resize(int size) {
    if (size == size_ && depth_) return;
    size_ = size;
    depth_.Reset(gl::NewTexture());
    framebuffer_.Reset(gl::NewFramebuffer());
    glBindTexture(GL_TEXTURE_2D, depth_.Get());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.Get(), 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        throw EngineError(fmt::format("a {0}x{0} shadow map is not supported (status {1:#x})", size, status));
    }
}

void ShadowMap::Fit(const Camera& camera, float aspect, Vec3 sunDirection, float distance) {
    float farDistance = std::min(distance, camera.farClip);
    auto corners = SliceCorners(camera, aspect, camera.nearClip, farDistance);
    Vec3 center{0};
    for (Vec3 c : corners) center += c;
    center /= 8.0f;
    float radius = 0;
    for (Vec3 c : corners) radius = std::max(radius, glm::distance(c, center));
    // A radius that moves in whole steps keeps the texel size, and so the edges, steady.
    radius = std::ceil(radius * 2.0f) * 0.5f;

    Vec3 light = glm::normalize(sunDirection);
    Vec3 up = std::abs(light.y) > 0.99f ? kForward : kUp;
    Mat4 lightView = glm::lookAtLH(Vec3{0}, light, up);
    Vec3 centerLight = Vec3(lightView * Vec4(center, 1.0f));
    texelWorld_ = 2.0f * radius / static_cast<float>(std::max(size_, 1));
    centerLight.x = std::floor(centerLight.x / texelWorld_) * texelWorld_;
    centerLight.y = std::floor(centerLight.y / texelWorld_) * texelWorld_;
    Mat4 projection = glm::orthoLH_NO(centerLight.x - radius, centerLight.x + radius, centerLight.y - radius,
                                      centerLight.y + radius, centerLight.z - radius - kCasterReach,
                                      centerLight.z + radius);
    lightViewProjection_ = projection * lightView;
}

Mat4 ShadowMap::TextureMatrix() const {
    Mat4 toTexture = glm::translate(Mat4{1.0f}, Vec3{0.5f}) * glm::scale(Mat4{1.0f}, Vec3{0.5f});
    return toTexture * lightViewProjection_;
}

void ShadowMap::BeginPass() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Get());
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine::render
