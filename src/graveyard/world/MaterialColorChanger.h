#pragma once

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Schema.h"

namespace TamrokCode {

/// Switches a lamp's glow: the emissive parts of its renderer and the lamp lights on its object and
/// below it.
class MaterialColorChanger : public engine::Component {
public:
    static void Describe(engine::Schema<MaterialColorChanger>& schema);

    /// Lights the lamp: glow 1 on `targetMaterial` and the lamp lights on.
    void EnableEmission();
    void EnableEmission(engine::render::MeshRenderer& material);
    /// Darkens the lamp: glow 0 on `targetMaterial` and the lamp lights off.
    void DisableEmission();
    void DisableEmission(engine::render::MeshRenderer& material);
    /// Tints the renderer on this object with `myColor`; nothing without one.
    void ApplyColor();

    engine::Color myColor{1, 1, 1, 1};
    /// The renderer whose emissive parts glow; unset: the one on this object.
    engine::Ref<engine::render::MeshRenderer> targetMaterial;
    /// Not read.
    bool isTurnOnEmission = true;

private:
    void SwitchLights(bool on);
    engine::render::MeshRenderer* Target() const;
};

}  // namespace TamrokCode
