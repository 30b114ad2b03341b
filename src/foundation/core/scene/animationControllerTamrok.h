#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace TamrokCode {

/// Plays one clip on its object's animator from the start: the clip takes the place of the
/// controller's "DefaultAnimation" state, which then plays.
class animationControllerTamrok : public engine::Component {
public:
    static void Describe(engine::Schema<animationControllerTamrok>& schema);
    void OnStart() override;

    engine::AssetRef<engine::animation::AnimationClip> animationClip;
};

}  // namespace TamrokCode
