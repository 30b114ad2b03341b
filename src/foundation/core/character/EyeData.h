#pragma once

#include <cstdint>

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Schema.h"

namespace TamrokCode {

/// An eye drawn with a blink shape: the mesh and the index of its blink shape. Content may fill it;
/// nothing reads it.
struct EyeData {
    static void Describe(engine::Schema<EyeData>& schema);

    engine::Ref<engine::render::SkinnedMeshRenderer> eyeMesh;
    int32_t blinkBlendShapeIndex = 0;
};

}  // namespace TamrokCode
