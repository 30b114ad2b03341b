#pragma once

#include <vector>

#include "engine/render/Appearance.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Component.h"
#include "foundation/core/character/RotationLerper.h"

namespace TamrokCode {

/// The eyelids of a figure: how far its upper and lower lids are open, 1 wide open and 0 shut, capped
/// at the figure's own open presets when it has them.
class EyeLidSetter : public engine::Component {
public:
    static void Describe(engine::Schema<EyeLidSetter>& schema);
    /// Shows the lids as last requested (the presets' look from the first frame).
    void OnStart() override;

    bool isUsePresetOpenLids = false;
    /// The most-open values allowed while the presets are used.
    float presetUpperLidValue = 1;
    float presetLowerLidValue = 1;
    std::vector<engine::Ref<RotationLerper>> upperEyes;
    std::vector<engine::Ref<RotationLerper>> lowerEyes;
    /// The values last requested, before capping.
    float upperEyelid = 1;
    float lowerEyelid = 1;
    /// The presets that SetPreset takes.
    float debugUpper = 1;
    float debugLower = 1;
    bool setMaterial = false;
    std::vector<engine::Ref<engine::render::SkinnedMeshRenderer>> eyeLids;

    void SetEyelidValue(float upperLidValue, float underLidValue);
    void SetEyeLidBoth(float value) { SetEyelidValue(value, value); }
    /// Turns the presets on with `debugUpper` and `debugLower` and applies them.
    void SetPreset();
    /// Every renderer of `eyeLids` takes the appearance.
    void SetMaterial(const engine::render::Appearance& material);
};

}  // namespace TamrokCode
