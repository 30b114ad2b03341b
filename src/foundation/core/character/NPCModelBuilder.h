#pragma once

#include <string>

#include "engine/animation/AimConstraint.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace TamrokCode {

/// Builds the look rig of a figure's model when it starts: the look rig's first child carries an aim
/// constraint that turns the neck (the head bone's parent) and both eyes towards the look target.
/// The eyes are the eye rig's first two children, or, on a model without an eye rig, the head bone's
/// first two children (the skeleton's eye bones). The constraint is the rig layer: it runs after
/// animation while enabled, and its weight is the rig's weight.
class NPCModelBuilder : public engine::Component {
public:
    static void Describe(engine::Schema<NPCModelBuilder>& schema);
    /// Builds the rig when the model carries a look rig and it is not built yet.
    void OnStart() override;

    /// The head bone, found by Setup.
    engine::Ref<engine::SceneObject> parentEyeParent;
    /// The content templates the model's eye rig and look rig were made from.
    std::string templateEyeRig;
    std::string templateRigLook;
    engine::Ref<engine::animation::Animator> anim;
    /// The rig built: the look rig's aim constraint.
    engine::Ref<engine::animation::AimConstraint> spawnedRigBuilder;
    engine::Ref<engine::SceneObject> spawnedEyeParent;
    engine::Ref<engine::SceneObject> spawnedRigLook;
    /// Shares and limits of the neck's and each eye's turn (their bone names are filled in).
    engine::animation::AimBone headAim{"", 1, 55, 30};
    engine::animation::AimBone eyeAim{"", 1, 25, 20};

    static constexpr const char* kHeadBone = "mixamorig:Head";

    /// Finds the head bone and sets up the look rig's constraint on the neck and the eyes; warns and
    /// leaves the model as it was when a part is missing.
    void Setup();
    /// The first object named `name` below `parent` (not `parent` itself), depth first in child order,
    /// each child tested before its own children; inactive ones included. nullptr when there is none.
    static engine::SceneObject* FindDeepChild(engine::SceneObject& parent, const std::string& name);
    /// Receivers of the clips' footstep and landing events.
    void OnFootstep() {}
    void OnLand() {}
};

}  // namespace TamrokCode
