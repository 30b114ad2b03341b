/*
 * Turns requested lid openings into rotation progress on the upper and lower lerpers. OnStart,
 * SetEyeLidBoth and SetPreset all go through SetEyelidValue, which caps what is shown but stores
 * what was asked. OnStart and SetPreset apply that stored pair again, so new presets show without
 * a new request.
 */
#include "foundation/core/character/EyeLidSetter.h"

#include <algorithm>

namespace TamrokCode {

void EyeLidSetter::Describe(engine::Schema<EyeLidSetter>& schema) {
    using Self = EyeLidSetter;
    schema.Field("isUsePresetOpenLids", &Self::isUsePresetOpenLids)
        .Field("presetUpperLidValue", &Self::presetUpperLidValue)
        .Field("presetLowerLidValue", &Self::presetLowerLidValue)
        .Field("upperEyes", &Self::upperEyes)
        .Field("lowerEyes", &Self::lowerEyes)
        .Field("upperEyelid", &Self::upperEyelid)
        .Field("lowerEyelid", &Self::lowerEyelid)
        .Field("debugUpper", &Self::debugUpper)
        .Field("debugLower", &Self::debugLower)
        .Field("setMaterial", &Self::setMaterial)
        .Field("eyeLids", &Self::eyeLids)
        .Operation("SetEyelidValue", &Self::SetEyelidValue)
        .Operation("SetEyeLidBoth", &Self::SetEyeLidBoth)
        .Operation("SetPreset", &Self::SetPreset);
}

void EyeLidSetter::OnStart() {
    SetEyelidValue(upperEyelid, lowerEyelid);
}

void EyeLidSetter::SetEyelidValue(float upperLidValue, float underLidValue) {
    // The cap limits only opening: with a preset of 0.7, a request of 1 shows 0.7, while 0.2 stays
    // 0.2 and the lids can still shut.
    float upper = isUsePresetOpenLids ? std::min(upperLidValue, presetUpperLidValue) : upperLidValue;
    float lower = isUsePresetOpenLids ? std::min(underLidValue, presetLowerLidValue) : underLidValue;
    for (const auto& eye : upperEyes)
        if (RotationLerper* lerper = eye.Get()) lerper->SetRotationProgress(upper);
    for (const auto& eye : lowerEyes)
        if (RotationLerper* lerper = eye.Get()) lerper->SetRotationProgress(lower);
    // The uncapped request is kept. Had 0.7 been stored for a request of 1, a later preset of 0.9
    // would still show 0.7.
    upperEyelid = upperLidValue;
    lowerEyelid = underLidValue;
}

void EyeLidSetter::SetPreset() {
    isUsePresetOpenLids = true;
    presetUpperLidValue = debugUpper;
    presetLowerLidValue = debugLower;
    SetEyelidValue(upperEyelid, lowerEyelid);
}

void EyeLidSetter::SetMaterial(const engine::render::Appearance& material) {
    // Assigning through the Appearance base replaces just that part of each renderer and leaves
    // its other members alone.
    for (const auto& lid : eyeLids)
        if (engine::render::SkinnedMeshRenderer* renderer = lid.Get())
            static_cast<engine::render::Appearance&>(*renderer) = material;
}

}  // namespace TamrokCode
