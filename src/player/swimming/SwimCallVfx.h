#pragma once

#include "engine/scene/Component.h"

namespace engine::render {
class ParticleSystem;
}

namespace TamrokCode::Player {

/// Starts and stops one particle effect, for scene bindings (the ripples of tap-to-swim).
class SwimCallVfx : public engine::Component {
public:
    static void Describe(engine::Schema<SwimCallVfx>& schema);

    void CallVfxPlay();
    void CallVfxStop();

    engine::Ref<engine::render::ParticleSystem> particleSystem;
};

}  // namespace TamrokCode::Player
