/*
 * Enters the animation types and the skinned rendering types in the shared type registry under the
 * names content uses.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/AimConstraint.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/TwoBoneConstraint.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine::animation {

void RegisterAnimationTypes() {
    // Animation events written as "Type.Operation" look their type up in this same registry, so
    // renaming an entry also affects clips that call it by name.
    TypeRegistry& registry = TypeRegistry::Get();
    registry.Register<Skeleton>("Skeleton");
    registry.Register<AnimationClip>("AnimationClip");
    registry.Register<AnimatorController>("AnimatorController");
    registry.Register<Armature>("Armature");
    registry.Register<Animator>("Animator");
    registry.Register<AimConstraint>("AimConstraint");
    registry.Register<TwoBoneConstraint>("TwoBoneConstraint");
    registry.Register<render::SkinnedModel>("SkinnedModel");
    registry.Register<render::SkinnedMeshRenderer>("SkinnedMeshRenderer");
}

}  // namespace engine::animation
