#include "foundation/core/character/CharacterSkinChanger.h"

#include <unordered_set>
#include <vector>

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/TransformClass.h"

namespace TamrokCode {

namespace {

/// Destroys every object below `object` that is not in `keep`, with all below it.
void Prune(engine::SceneObject& object, const std::unordered_set<const engine::SceneObject*>& keep) {
    std::vector<engine::SceneObject*> children = object.Children();
    for (engine::SceneObject* child : children) {
        if (keep.count(child))
            Prune(*child, keep);
        else
            child->Destroy();
    }
}

}  // namespace

void CharacterSkinChanger::Describe(engine::Schema<CharacterSkinChanger>& schema) {
    using Self = CharacterSkinChanger;
    schema.Field("skinParent", &Self::skinParent)
        .Field("armatureRoot", &Self::armatureRoot)
        .Field("currentSkinInstance", &Self::currentSkinInstance)
        .Field("currentSkin", &Self::currentSkin)
        .Field("animator", &Self::animator)
        .Operation("SetSkin", &Self::SetSkinAsset);
}

void CharacterSkinChanger::SetSkin(const ItemData_Skin* skinData) {
    // The model is made first: a skin whose model cannot be made leaves the figure as it was.
    engine::SceneObject* model =
        skinData ? &SpawnRebound(*skinData, skinParent.Get(), armatureRoot) : nullptr;
    if (engine::animation::Animator* playing = animator.Get()) playing->SetEnabled(false);
    if (engine::SceneObject* worn = currentSkinInstance.Get()) worn->Destroy();
    currentSkinInstance = model ? model->Self() : engine::Ref<engine::SceneObject>();
    currentSkin = engine::AssetRef<ItemData_Skin>(skinData);
    enabling_ = Start(EnableAnimatorAtEndOfFrame());
}

engine::SceneObject& CharacterSkinChanger::SpawnRebound(const ItemData_Skin& skin,
                                                        engine::SceneObject* parent,
                                                        engine::Ref<engine::SceneObject> armatureRoot) {
    engine::SceneObject& model = TransformClass::SpawnTemplate(skin.skinModel, parent);
    // The meshes the model itself has switched on, whether or not the figure is shown just now (a
    // hidden parent must not strip the model bare).
    std::vector<engine::render::SkinnedMeshRenderer*> all;
    model.GetComponentsInChildren(all, true);
    std::vector<engine::render::SkinnedMeshRenderer*> renderers;
    std::unordered_set<const engine::SceneObject*> keep;
    for (engine::render::SkinnedMeshRenderer* renderer : all) {
        std::vector<const engine::SceneObject*> path;
        const engine::SceneObject* o = &renderer->Object();
        for (; o != &model && o->ActiveSelf(); o = o->Parent()) path.push_back(o);
        if (o != &model || !model.ActiveSelf()) continue;
        renderers.push_back(renderer);
        keep.insert(path.begin(), path.end());
    }
    Prune(model, keep);
    if (armatureRoot)
        for (engine::render::SkinnedMeshRenderer* renderer : renderers) renderer->RebindBones(armatureRoot);
    return model;
}

engine::Routine CharacterSkinChanger::EnableAnimatorAtEndOfFrame() {
    co_await engine::EndOfFrame();
    if (engine::animation::Animator* playing = animator.Get()) {
        playing->SetEnabled(true);
        playing->Rebind();
    }
}

}  // namespace TamrokCode
