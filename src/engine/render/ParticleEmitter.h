#pragma once
// Particles simulated on the CPU and drawn by the Renderer as soft round camera-facing sprites:
// dust from the spade, petals, smoke from incense.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine::render {

struct ParticleSettings {
    /// New particles per second while emitting; 0 for bursts only.
    float rate = 0;
    /// Seconds, picked uniformly in [min, max] for each particle.
    float lifetimeMin = 0.8f;
    float lifetimeMax = 1.2f;
    /// Metres per second at birth: `velocity` plus a uniform random offset of up to `velocitySpread`.
    Vec3 velocity{0, 1, 0};
    Vec3 velocitySpread{0.5f};
    /// Radius of the sphere around the emitter where particles are born, metres.
    float spawnRadius = 0.1f;
    /// Acceleration, metres per second squared.
    Vec3 gravity{0, -9.8f, 0};
    /// Fraction of velocity lost per second.
    float drag = 0.5f;
    /// Diameter in metres at birth and at death; linear in between.
    float sizeStart = 0.15f;
    float sizeEnd = 0.05f;
    /// Linear RGBA at birth and at death; linear in between.
    Color colorStart{1};
    Color colorEnd{1, 1, 1, 0};
    /// The oldest particles give way when more are born.
    int maxParticles = 256;
};

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age;
    float lifetime;
};

class ParticleEmitter {
public:
    explicit ParticleEmitter(const ParticleSettings& settings = {}, uint64_t seed = 1);

    ParticleSettings& Settings() { return settings_; }
    const ParticleSettings& Settings() const { return settings_; }
    void SetPosition(Vec3 position) { position_ = position; }
    Vec3 Position() const { return position_; }
    /// Whether `rate` spawns particles during Update.
    void SetEmitting(bool emitting) { emitting_ = emitting; }
    bool Emitting() const { return emitting_; }

    /// Spawns `count` particles at once.
    void Burst(int count);
    /// Advances by `seconds`: ages, moves and removes particles, and spawns at `rate`.
    void Update(float seconds);
    void Clear() { particles_.clear(); }

    const std::vector<Particle>& Particles() const { return particles_; }
    /// Diameter and colour of a particle at its age.
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

private:
    void Spawn();

    ParticleSettings settings_;
    Random random_;
    Vec3 position_{0};
    bool emitting_ = true;
    float spawnDebt_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace engine::render
