#pragma once
// Lines and particles: camera-facing quads built on the CPU each frame and drawn blended in one call.

#include <span>
#include <vector>

#include "engine/render/DrawItem.h"
#include "engine/render/GlHandle.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ShaderProgram.h"

namespace engine::render {

struct SpriteLighting {
    Mat4 viewProjection;
    Mat4 view;
    Vec3 cameraPosition;
    /// Flat light that sprites receive (they have no normal), linear.
    Vec3 light;
    Vec3 fogColor;
    Vec2 fog;
    float exposure;
    float nightShift;
};

class SpriteRenderer {
public:
    SpriteRenderer();

    /// Draws into the bound framebuffer with depth test on and depth writes off; returns the number
    /// of particles drawn (at most `maxParticles`).
    int Draw(std::span<const LineStrip> lines, std::span<const ParticleEmitter* const> particles,
             int maxParticles, const SpriteLighting& lighting);

private:
    struct Vertex {
        Vec3 position;
        /// xy position on the sprite (-1..1), z 1 for a round particle, 0 for a solid line.
        Vec3 shape;
        Color color;
    };

    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, float round);
    void AddLine(const LineStrip& line, Vec3 cameraPosition, Vec3 cameraRight);
    int AddParticles(const ParticleEmitter& emitter, Vec3 right, Vec3 up, int budget);

    ShaderProgram program_;
    GlVertexArray vertexArray_;
    GlBuffer buffer_;
    std::vector<Vertex> vertices_;
};

}  // namespace engine::render
