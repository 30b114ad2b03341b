/*
 * Wires an aim constraint to the neck and two eyes of a model, finding the head by name and the
 * rest by their place in the hierarchy. OnStart calls Setup unless a rig is already recorded.
 * Setup tests the parts it needs before it touches the look rig, then hands the constraint its
 * bones and records it in spawnedRigBuilder.
 */
#include "foundation/core/character/NPCModelBuilder.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace TamrokCode {

void NPCModelBuilder::Describe(engine::Schema<NPCModelBuilder>& schema) {
    using Self = NPCModelBuilder;
    schema.Field("parentEyeParent", &Self::parentEyeParent)
        .Field("templateEyeRig", &Self::templateEyeRig)
        .Field("templateRigLook", &Self::templateRigLook)
        .Field("anim", &Self::anim)
        .Field("spawnedRigBuilder", &Self::spawnedRigBuilder)
        .Field("spawnedEyeParent", &Self::spawnedEyeParent)
        .Field("spawnedRigLook", &Self::spawnedRigLook)
        .Field("headAim", &Self::headAim)
        .Field("eyeAim", &Self::eyeAim)
        .Operation("Setup", &Self::Setup)
        .Operation("OnFootstep", &Self::OnFootstep)
        .Operation("OnLand", &Self::OnLand);
}

void NPCModelBuilder::OnStart() {
    if (spawnedRigLook && !spawnedRigBuilder) Setup();
}

engine::SceneObject* NPCModelBuilder::FindDeepChild(engine::SceneObject& parent, const std::string& name) {
    for (engine::SceneObject* child : parent.Children()) {
        if (child->Name() == name) return child;
        // A deep match in an earlier branch beats a shallow one in a later branch: with children A
        // and X, where A holds another X, the one under A is returned.
        if (engine::SceneObject* found = FindDeepChild(*child, name)) return found;
    }
    return nullptr;
}

void NPCModelBuilder::Setup() {
    engine::SceneObject* head = FindDeepChild(Object(), kHeadBone);
    // Written before the tests below, so it is updated, or cleared when there is no head, even if
    // Setup then gives up.
    parentEyeParent = head ? head->Self() : engine::Ref<engine::SceneObject>();
    if (!head || !head->Parent())
        return engine::log::Warn("{}: the model has no {} bone", DebugName(), kHeadBone);
    engine::SceneObject* eyes = spawnedEyeParent ? spawnedEyeParent.Get() : head;
    if (eyes->Children().size() < 2)
        return engine::log::Warn("{}: {} has no two eyes to aim", DebugName(), eyes->Name());
    engine::SceneObject* look = spawnedRigLook.Get();
    if (!look || look->Children().empty())
        return engine::log::Warn("{}: the look rig has no child to carry its constraint", DebugName());

    engine::SceneObject& layer = *look->Children().front();
    auto* rig = layer.GetComponent<engine::animation::AimConstraint>();
    // A constraint already on the layer is reused, so running Setup again reconfigures it instead
    // of stacking a second one.
    if (!rig) rig = &layer.AddComponent<engine::animation::AimConstraint>();
    // The engine turns bones parents first, so the neck comes before the eyes.
    std::vector<engine::animation::AimBone> bones{headAim, eyeAim, eyeAim};
    // The names go into copies; headAim and eyeAim keep their own values, and both eyes share the
    // same settings.
    bones[0].bone = head->Parent()->Name();
    bones[1].bone = eyes->Children()[0]->Name();
    bones[2].bone = eyes->Children()[1]->Name();
    rig->root = Object().Self();
    rig->SetBones(std::move(bones));
    // Enabled only once the root and the bones are in place.
    rig->SetEnabled(true);
    // Reached only on success, so a Setup that warned leaves this reference as it was.
    spawnedRigBuilder = engine::Ref<engine::animation::AimConstraint>(rig);
}

}  // namespace TamrokCode
