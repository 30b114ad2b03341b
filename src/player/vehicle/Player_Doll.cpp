/*
 * Dresses a figure and poses its limbs, in two separate paths. Changing the skin runs in stages:
 * the animator goes off, the old model is removed, a new one is spawned onto the existing bones,
 * and a delayed task turns the animator on and rebinds it. Limb targets are set by moving a
 * mapping's own target transform and then setting the weight of its constraint.
 */
#include "player/vehicle/Player_Doll.h"

#include "engine/animation/Animator.h"
#include "engine/animation/TwoBoneConstraint.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/TransformClass.h"
#include "foundation/core/character/CharacterSkinChanger.h"
#include "foundation/core/player/PlayerManager.h"

namespace TamrokCode::Player {

void IKMapping::Describe(engine::Schema<IKMapping>& schema) {
    schema.Field("Part", &IKMapping::Part)
        .Field("target", &IKMapping::target)
        .Field("Constraint", &IKMapping::Constraint)
        .Field("Weight", &IKMapping::Weight);
}

void Player_Doll::Describe(engine::Schema<Player_Doll>& schema) {
    using Self = Player_Doll;
    schema.Field("Targets", &Self::Targets)
        .Field("skinParent", &Self::skinParent)
        .Field("hipRoot", &Self::hipRoot)
        .Field("anim", &Self::anim)
        .Operation("SetModelSkinFromPlayer", &Self::SetModelSkinFromPlayer)
        .Operation("ClearModel", &Self::ClearModel)
        .Operation("RebindAnimator", &Self::RebindAnimator)
        .Operation("SetIKTarget", &Self::SetIKTarget);
}

void Player_Doll::SetModelSkinFromPlayer() {
    if (engine::animation::Animator* animator = anim.Get()) animator->SetEnabled(false);
    ClearModel();
    engine::Ref<PlayerManager> player = PlayerManager::instance();
    const ItemData_Skin* worn = player ? player->GetCurrentSkin() : nullptr;
    if (!worn || !skinParent) return;
    try {
        engine::SceneObject& model = CharacterSkinChanger::SpawnRebound(*worn, skinParent.Get(), hipRoot);
        // The model is to hang on the doll's bones under hipRoot, so the armature it brings along
        // is removed once the spawn has returned.
        TransformClass::DeleteChildByName(model, "Armature");
    } catch (const engine::EngineError& error) {
        engine::log::Error("the driver doll cannot wear \"{}\": {}", worn->itemID, error.what());
    }
    // A failed spawn is only logged, so this still runs and the animator comes back on.
    rebinding_ = After(0.2, [this] { RebindAnimator(); });
}

void Player_Doll::ClearModel() {
    if (engine::SceneObject* parent = skinParent.Get()) TransformClass::ClearChild(*parent);
}

void Player_Doll::RebindAnimator() {
    if (engine::animation::Animator* animator = anim.Get()) {
        animator->SetEnabled(true);
        animator->Rebind();
    }
}

void Player_Doll::SetIKTarget(IKPart part, engine::Ref<engine::SceneObject> target) {
    // The null pointer only selects the DescribeEnum overload by its type and is not read through.
    const std::string partName = DescribeEnum(static_cast<IKPart*>(nullptr)).NameOf(static_cast<int>(part));
    for (IKMapping& mapping : Targets) {
        if (mapping.Part != part) continue;
        // Local values are copied, so the two transforms coincide in the world only when their
        // parents are placed alike.
        if (target && mapping.target) {
            mapping.target->SetLocalPosition(target->LocalPosition());
            mapping.target->SetLocalRotation(target->LocalRotation());
        }
        engine::animation::TwoBoneConstraint* constraint = mapping.Constraint.Get();
        // The target transform may have moved by now, but Weight keeps its old value, and later
        // entries for the same part are not tried.
        if (!constraint) {
            engine::log::Warn("No Rig Constraint found for {}.", partName);
            return;
        }
        mapping.Weight = target ? 1.f : 0.f;
        constraint->SetWeight(mapping.Weight);
        engine::log::Info("IK Target for {} set to {} with weight {}", partName,
                          target ? target->Name() : std::string("None"), mapping.Weight);
        return;
    }
    engine::log::Warn("IKPart {} not found in Targets list.", partName);
}

}  // namespace TamrokCode::Player
