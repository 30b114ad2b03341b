/*
 * Registers a stored pose on two levels: the asset exposes a list, and each entry exposes one
 * bone's name with its local position, rotation and scale.
 */
#include "foundation/data/BoneTransformsData.h"

namespace TamrokCode {

void BoneTransform::Describe(engine::Schema<BoneTransform>& schema) {
    schema.Field("boneName", &BoneTransform::boneName)
        .Field("localPosition", &BoneTransform::localPosition)
        .Field("localRotation", &BoneTransform::localRotation)
        .Field("localScale", &BoneTransform::localScale);
}

void BoneTransformsData::Describe(engine::Schema<BoneTransformsData>& schema) {
    schema.Field("boneTransforms", &BoneTransformsData::boneTransforms);
}

}  // namespace TamrokCode
