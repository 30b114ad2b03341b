/*
 * Lists the mesh reference and blink shape index of EyeData for the schema.
 */
#include "foundation/core/character/EyeData.h"

namespace TamrokCode {

void EyeData::Describe(engine::Schema<EyeData>& schema) {
    schema.Field("eyeMesh", &EyeData::eyeMesh).Field("blinkBlendShapeIndex", &EyeData::blinkBlendShapeIndex);
}

}  // namespace TamrokCode
