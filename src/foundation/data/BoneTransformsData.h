#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Asset.h"

namespace TamrokCode {

/// One bone's local placement in a stored pose.
struct BoneTransform {
    std::string boneName;
    engine::Vec3 localPosition{0};
    engine::Quat localRotation{1, 0, 0, 0};
    engine::Vec3 localScale{1};
    static void Describe(engine::Schema<BoneTransform>& schema);
};

/// A stored pose of a character rig.
class BoneTransformsData : public engine::DataAsset {
public:
    static void Describe(engine::Schema<BoneTransformsData>& schema);
    std::vector<BoneTransform> boneTransforms;
};

}  // namespace TamrokCode
