#pragma once

#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace engine::render {

/// Particles born at the object's place: petals, dust, smoke.
class ParticleSystem : public Component, public ParticleSettings {
public:
    static void Describe(Schema<ParticleSystem>& schema);
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(float dt) override;

    bool emitting = true;

    /// Spawns `count` particles at once.
    void Burst(int count);
    void SetEmitting(bool on) { emitting = on; }
    const ParticleEmitter& Emitter() const { return emitter_; }

private:
    ParticleEmitter emitter_;
};

/// A ribbon through points given in the object's space (a rope, a washing line).
class LineRenderer : public Component {
public:
    static void Describe(Schema<LineRenderer>& schema);
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Vec3> points;
    Color color{0.3f, 0.22f, 0.12f, 1};
    float width = 0.04f;
    /// The points are world positions rather than the object's local ones.
    bool worldSpace = false;

    LineStrip Strip() const;
};

}  // namespace engine::render
