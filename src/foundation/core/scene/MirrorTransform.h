#pragma once

#include "engine/scene/Component.h"

namespace TamrokCode {

/// Mirrors a placement across the parent's Y–Z plane, for left and right halves of a rig or a model.
class MirrorTransform : public engine::Component {
public:
    static void Describe(engine::Schema<MirrorTransform>& schema);

    /// `target` takes the mirror image of `source`'s local placement: position (−x, y, z), rotation
    /// (−qx, qy, −qz, qw), then a half turn (with `plus180`) or a quarter turn (with `plus90`) about x.
    void MirrorAcrossYAxisLocal(engine::Ref<engine::SceneObject> source,
                                engine::Ref<engine::SceneObject> target);
    void SelfMirrorAcrossYAxisToTarget();

    bool plus90 = false;
    bool plus180 = false;
    engine::Ref<engine::SceneObject> targetToFlip;
};

}  // namespace TamrokCode
