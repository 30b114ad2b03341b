/*
 * Turns the emission of one assigned particle system on and off through two operations offered in
 * the schema; with no particle system assigned, both do nothing.
 */
#include "player/swimming/SwimCallVfx.h"

#include "engine/render/ParticleSystem.h"

namespace TamrokCode::Player {

void SwimCallVfx::Describe(engine::Schema<SwimCallVfx>& schema) {
    using Self = SwimCallVfx;
    schema.Field("particleSystem", &Self::particleSystem)
        .Operation("CallVfxPlay", &Self::CallVfxPlay)
        .Operation("CallVfxStop", &Self::CallVfxStop);
}

void SwimCallVfx::CallVfxPlay() {
    if (particleSystem) particleSystem->SetEmitting(true);
}

void SwimCallVfx::CallVfxStop() {
    if (particleSystem) particleSystem->SetEmitting(false);
}

}  // namespace TamrokCode::Player
