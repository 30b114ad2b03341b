#pragma once
// Reaches a target with the last bone of a two-bone chain after animation: a hand takes the
// handlebar or a coffin handle, the elbow bending towards a hint; a foot finds a pedal.

#include <string>

#include "engine/scene/Component.h"

namespace engine::animation {

class TwoBoneConstraint : public Component {
public:
    static void Describe(Schema<TwoBoneConstraint>& schema);
    void OnLateUpdate(float dt) override;

    /// The end of the chain (a hand); its parent bends (the forearm) and its grandparent turns (the arm).
    std::string tip;
    Ref<SceneObject> target;
    /// The middle joint bends towards this object; without one, along `hintDirection`.
    Ref<SceneObject> hint;
    /// In the space of the constraint's object: elbows back (0, 0, -1), knees forward (0, 0, 1).
    Vec3 hintDirection{0, 0, -1};
    /// 0 leaves the animated pose, 1 puts the tip on the target.
    float weight = 1;
    /// How much the tip also takes the target's rotation, 0..1.
    float rotationWeight = 0;

    void SetWeight(float value) { weight = value; }
    void SetTarget(Ref<SceneObject> value) { target = value; }

private:
    Ref<SceneObject> tipBone_;
};

}  // namespace engine::animation
