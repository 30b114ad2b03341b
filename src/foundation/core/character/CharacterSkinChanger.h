#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "foundation/data/ItemData.h"

namespace TamrokCode {

/// Dresses a non-player figure in a skin's model, re-bound to the figure's own skeleton.
class CharacterSkinChanger : public engine::Component {
public:
    static void Describe(engine::Schema<CharacterSkinChanger>& schema);

    /// Where the skin's model is created.
    engine::Ref<engine::SceneObject> skinParent;
    /// The root bone of the figure's own skeleton.
    engine::Ref<engine::SceneObject> armatureRoot;
    /// The model made for the skin worn; destroyed when replaced.
    engine::Ref<engine::SceneObject> currentSkinInstance;
    engine::AssetRef<ItemData_Skin> currentSkin;
    engine::Ref<engine::animation::Animator> animator;

    /// Creates the skin's model (`skinModel`, a content template) under `skinParent` in place of the one
    /// worn, keeps only its skinned meshes and what holds them, moves their bones onto the figure's
    /// skeleton by name (a bone without a namesake stays as it was), and has the animator off until
    /// the end of the frame, when it is enabled and bound again.
    void SetSkin(const ItemData_Skin* skinData);

    /// The one re-binding of a skin onto a figure, shared by every figure that wears skins: creates
    /// `skin`'s model (`skinModel`, a content template) under `parent`, keeps only the skinned meshes
    /// the model switches on (whether or not `parent` is shown just now) and the objects that hold
    /// them, and moves their bones onto the skeleton below `armatureRoot` by name (a bone without a
    /// namesake stays as it was, and goes with the model's own skeleton). Returns the model; throws
    /// when the template cannot be made, with nothing changed.
    static engine::SceneObject& SpawnRebound(const ItemData_Skin& skin, engine::SceneObject* parent,
                                             engine::Ref<engine::SceneObject> armatureRoot);

private:
    void SetSkinAsset(engine::AssetRef<ItemData_Skin> skinData) { SetSkin(skinData.Get()); }
    engine::Routine EnableAnimatorAtEndOfFrame();

    engine::Task enabling_;
};

}  // namespace TamrokCode
