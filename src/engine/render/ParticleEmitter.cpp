/*
 * Simulates a pool of short-lived particles: Update ages and moves the living, drops the expired,
 * then spawns new ones by rate, while Burst spawns on demand through the same Spawn. SizeOf and
 * ColorOf blend between the start and end settings by the particle's share of life used.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

ParticleEmitter::ParticleEmitter(const ParticleSettings& settings, uint64_t seed)
    : settings_(settings), random_(seed) {}

void ParticleEmitter::Burst(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleEmitter::Spawn() {
    if (settings_.maxParticles <= 0) return;
    if (static_cast<int>(particles_.size()) >= settings_.maxParticles) {
        // Oldest first out: the vector is kept in birth order.
        particles_.erase(particles_.begin());
    }
    auto signedUnit = [this] { return random_.Range(-1.0f, 1.0f); };
    Vec3 offset{signedUnit(), signedUnit(), signedUnit()};
    // Draws come from a cube; those outside the unit sphere are pulled onto its surface, so (1, 1,
    // 0) becomes about (0.71, 0.71, 0).
    if (glm::length(offset) > 1.0f) offset = glm::normalize(offset);
    Vec3 spread = settings_.velocitySpread * Vec3{signedUnit(), signedUnit(), signedUnit()};
    float lifetime =
        random_.Range(settings_.lifetimeMin, std::max(settings_.lifetimeMin, settings_.lifetimeMax));
    // The floor on lifetime keeps SizeOf and ColorOf from dividing by zero.
    particles_.push_back(Particle{position_ + offset * settings_.spawnRadius, settings_.velocity + spread,
                                  0.0f, std::max(lifetime, 1e-3f)});
}

void ParticleEmitter::Update(float seconds) {
    if (seconds <= 0.0f) return;
    // Exponential decay composes across steps: drag 0.5 keeps about 0.61 of the velocity after one
    // second, however many updates that second is split into.
    float keep = std::exp(-settings_.drag * seconds);
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity = (p.velocity + settings_.gravity * seconds) * keep;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting_ && settings_.rate > 0.0f) {
        // The fraction carries over: rate 30 for 0.05 s gives 1.5, so one particle spawns now and
        // 0.5 waits.
        spawnDebt_ += settings_.rate * seconds;
        int count = static_cast<int>(spawnDebt_);
        spawnDebt_ -= static_cast<float>(count);
        Burst(count);
    }
}

float ParticleEmitter::SizeOf(const Particle& particle) const {
    return glm::mix(settings_.sizeStart, settings_.sizeEnd,
                    glm::clamp(particle.age / particle.lifetime, 0.0f, 1.0f));
}

Color ParticleEmitter::ColorOf(const Particle& particle) const {
    return glm::mix(settings_.colorStart, settings_.colorEnd,
                    glm::clamp(particle.age / particle.lifetime, 0.0f, 1.0f));
}

}  // namespace engine::render
