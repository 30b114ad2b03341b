/*
 * Draws line strips and particles as camera-facing quads in a single blended draw call. Draw
 * gathers world-space vertices on the CPU, lines first and then particles, and uploads them anew
 * each time. Both kinds pass through AddQuad, whose round value tells the fragment shader whether
 * to fade a quad into a disc. Nothing is sorted, so sprites blend in the order the caller gives
 * them.
 */
#include "engine/render/SpriteRenderer.h"

#include <cstddef>

#include "engine/render/ShaderChunks.h"

namespace engine::render {

namespace {

// The text starts directly with the version directive, which GLSL ES requires on the first line.
// Positions arrive in world space, so there is no model matrix.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aShape;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vShape;
out vec4 vColor;
void main() {
    vWorld = aPosition;
    vShape = aShape;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The shape's xy runs from -1 to 1 across the quad and its z chooses the fade. With z 1, alpha is
// full up to radius 0.55, half at 0.775 and zero from 1 outwards, so corners are discarded; with z
// 0 the colour's alpha stays as it is.
constexpr const char* kFragment = R"(#version 300 es
#include_finish
in vec3 vWorld;
in vec3 vShape;
in vec4 vColor;
uniform vec3 uCameraPosition;
uniform vec3 uLight;
out vec4 fragColor;
void main() {
    float edge = 1.0 - smoothstep(0.55, 1.0, length(vShape.xy));
    float alpha = vColor.a * mix(1.0, edge, vShape.z);
    if (alpha < 0.004) discard;
    vec3 color = ApplyFog(vColor.rgb * uLight, distance(vWorld, uCameraPosition));
    fragColor = vec4(Finish(color), alpha);
}
)";

std::string WithFinish(const char* source) {
    std::string text = source;
    // 15 is the length of the marker. The marker must be present, as replace throws when find
    // returns npos.
    text.replace(text.find("#include_finish"), 15, glsl::kFinish);
    return text;
}

}  // namespace

SpriteRenderer::SpriteRenderer()
    : program_("sprite", kVertex, WithFinish(kFragment)),
      vertexArray_(gl::NewVertexArray()),
      buffer_(gl::NewBuffer()) {
    glBindVertexArray(vertexArray_.Get());
    // Each glVertexAttribPointer call records the buffer bound at that moment in the vertex array,
    // so this binding must come first.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Get());
    auto offset = [](size_t bytes) { return reinterpret_cast<const void*>(bytes); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, shape)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, color)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Corners go round the quad in order, giving triangles a b c and a c d.
void SpriteRenderer::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, float round) {
    Vertex va{a, {-1, -1, round}, color}, vb{b, {1, -1, round}, color};
    Vertex vc{c, {1, 1, round}, color}, vd{d, {-1, 1, round}, color};
    vertices_.insert(vertices_.end(), {va, vb, vc, va, vc, vd});
}

void SpriteRenderer::AddLine(const LineStrip& line, Vec3 cameraPosition, Vec3 cameraRight) {
    const auto& p = line.points;
    if (p.size() < 2) return;
    // Each point gets a sideways offset across its local direction, facing the camera.
    std::vector<Vec3> side(p.size());
    for (size_t i = 0; i < p.size(); ++i) {
        // An inner point uses the direction between its two neighbours, an end point that of its
        // one segment. Of three points, the middle one takes p[2] - p[0].
        Vec3 along = p[std::min(i + 1, p.size() - 1)] - p[i > 0 ? i - 1 : 0];
        Vec3 across = glm::cross(along, cameraPosition - p[i]);
        float length = glm::length(across);
        // The cross product vanishes where neighbours coincide or the line points at the camera;
        // the camera's right then avoids dividing by zero.
        side[i] = (length > 1e-6f ? across / length : cameraRight) * (line.width * 0.5f);
    }
    // Neighbouring quads share the offset at their common point, so bends leave no gap.
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        AddQuad(p[i] - side[i], p[i + 1] - side[i + 1], p[i + 1] + side[i + 1], p[i] + side[i], line.color,
                0.0f);
    }
}

int SpriteRenderer::AddParticles(const ParticleEmitter& emitter, Vec3 right, Vec3 up, int budget) {
    int count = 0;
    for (const Particle& particle : emitter.Particles()) {
        if (count >= budget) break;
        float half = emitter.SizeOf(particle) * 0.5f;
        Vec3 r = right * half, u = up * half, c = particle.position;
        AddQuad(c - r - u, c + r - u, c + r + u, c - r + u, emitter.ColorOf(particle), 1.0f);
        ++count;
    }
    return count;
}

int SpriteRenderer::Draw(std::span<const LineStrip> lines, std::span<const ParticleEmitter* const> particles,
                         int maxParticles, const SpriteLighting& lighting) {
    vertices_.clear();
    // The rows of the view matrix's rotation are the camera's axes in world space; GLM indexes the
    // column first, hence the changing first index.
    Vec3 right{lighting.view[0][0], lighting.view[1][0], lighting.view[2][0]};
    Vec3 up{lighting.view[0][1], lighting.view[1][1], lighting.view[2][1]};
    for (const LineStrip& line : lines) AddLine(line, lighting.cameraPosition, right);
    int drawn = 0;
    for (const ParticleEmitter* emitter : particles) {
        // The budget is shared in order: of 100, an emitter that draws 70 leaves 30 for the next.
        if (emitter) drawn += AddParticles(*emitter, right, up, maxParticles - drawn);
    }
    if (vertices_.empty()) return 0;

    program_.Use();
    program_.Set("uViewProjection", lighting.viewProjection);
    program_.Set("uCameraPosition", lighting.cameraPosition);
    program_.Set("uLight", lighting.light);
    program_.Set("uFogColor", lighting.fogColor);
    program_.Set("uFog", lighting.fog);
    program_.Set("uExposure", lighting.exposure);
    program_.Set("uNightShift", lighting.nightShift);
    glBindVertexArray(vertexArray_.Get());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage builds up in the target: 0.5 over 0.5 gives 0.75,
    // where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Without depth writes, a sprite's faint edge cannot hide sprites drawn after it.
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // Counts particles alone; lines are not included.
    return drawn;
}

}  // namespace engine::render
