/*
 * Connects particle emitters and line strips to scene objects. Both components add themselves to
 * the current SceneRenderer when enabled and remove themselves when disabled, doing nothing there
 * if no renderer is current. The particle component holds the editable settings itself and copies
 * them into its private emitter, which does the simulation.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/SceneRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine::render {

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    // Only `emitting` belongs to the component itself; the other fields are members of the
    // inherited ParticleSettings.
    schema.Field("emitting", &ParticleSystem::emitting)
        .Field("rate", &ParticleSettings::rate)
        .Field("lifetimeMin", &ParticleSettings::lifetimeMin)
        .Field("lifetimeMax", &ParticleSettings::lifetimeMax)
        .Field("velocity", &ParticleSettings::velocity)
        .Field("velocitySpread", &ParticleSettings::velocitySpread)
        .Field("spawnRadius", &ParticleSettings::spawnRadius)
        .Field("gravity", &ParticleSettings::gravity)
        .Field("drag", &ParticleSettings::drag)
        .Field("sizeStart", &ParticleSettings::sizeStart)
        .Field("sizeEnd", &ParticleSettings::sizeEnd)
        .Field("colorStart", &ParticleSettings::colorStart)
        .Field("colorEnd", &ParticleSettings::colorEnd)
        .Field("maxParticles", &ParticleSettings::maxParticles)
        .Operation("Burst", &ParticleSystem::Burst)
        .Operation("SetEmitting", &ParticleSystem::SetEmitting);
}

void ParticleSystem::OnEnable() {
    // A fresh emitter drops old particles and any fractional spawn debt, and takes a new seed from
    // the shared random source.
    emitter_ = ParticleEmitter(*this, GetRandom().Next());
    emitter_.SetPosition(Object().Position());
    if (auto* scene = SceneRenderer::Current()) scene->Add(*this);
}

void ParticleSystem::OnDisable() {
    emitter_.Clear();
    if (auto* scene = SceneRenderer::Current()) scene->Remove(*this);
}

void ParticleSystem::OnUpdate(float dt) {
    // Assigns just the ParticleSettings part of the component, so fields changed at run time take
    // effect in this update; it must come before Update, as must the flag and the position.
    emitter_.Settings() = *this;
    emitter_.SetEmitting(emitting);
    emitter_.SetPosition(Object().Position());
    emitter_.Update(dt);
}

void ParticleSystem::Burst(int count) {
    // The object may have moved since the last OnUpdate, so the position is refreshed first; the
    // settings are still those copied last.
    emitter_.SetPosition(Object().Position());
    emitter_.Burst(count);
}

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Field("points", &LineRenderer::points)
        .Field("color", &LineRenderer::color)
        .Field("width", &LineRenderer::width)
        .Field("worldSpace", &LineRenderer::worldSpace);
}

void LineRenderer::OnEnable() {
    if (auto* scene = SceneRenderer::Current()) scene->Add(*this);
}

void LineRenderer::OnDisable() {
    if (auto* scene = SceneRenderer::Current()) scene->Remove(*this);
}

LineStrip LineRenderer::Strip() const {
    LineStrip strip;
    strip.color = color;
    strip.width = width;
    strip.points.reserve(points.size());
    // Local points are transformed anew on each call, so the strip follows the object; world
    // points pass through unchanged.
    for (Vec3 p : points) strip.points.push_back(worldSpace ? p : Object().TransformPoint(p));
    return strip;
}

}  // namespace engine::render
