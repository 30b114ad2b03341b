#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "foundation/data/ItemData.h"

namespace engine::animation {
class Animator;
}

namespace TamrokCode {
class EyeLidSetter;
}

namespace TamrokCode::Player {

class PlayerManager;

/// What the keeper wears: a character skin's model re-bound onto his own skeleton, so that one animator
/// serves every skin, and how far his eyelids are open, kept in the preferences.
class Player_Skin : public engine::Component {
public:
    static void Describe(engine::Schema<Player_Skin>& schema);
    void OnCreate() override;

    /// Wears `skin` in place of the model worn. Nothing for none, for a skin that does not dress the
    /// keeper, or while no model is worn yet; a model that cannot be made leaves the old one on. The
    /// animator is bound to the new meshes at the end of the frame.
    void EquipSkin(const ItemData_Skin* skin);
    /// Sets the lids (1 wide open, 0 shut) and keeps them as the preferences "upper_eyelid" and
    /// "lower_eyelid".
    void SetEyelid(float upper, float lower);
    /// The lids as last set, which a blink passes through without changing; before any is set, the
    /// eyelid controller's.
    float GetCurrentUpperEyelid() const;
    float GetCurrentLowerEyelid() const;
    const ItemData_Skin* GetCurrentSkinData() const { return currentSkinData.Get(); }

    engine::Ref<PlayerManager> player;
    /// Where the worn model is placed.
    engine::Ref<engine::SceneObject> skinParent;
    engine::Ref<engine::SceneObject> playerArmatureRoot;
    engine::Ref<EyeLidSetter> eyelid;
    /// The keeper's body animator, bound again after every change of skin.
    engine::Ref<engine::animation::Animator> animator;
    /// The worn model; the scene supplies the starting one.
    engine::Ref<engine::SceneObject> currentSkin;
    /// The worn skin; the scene supplies the starting one.
    engine::AssetRef<ItemData_Skin> currentSkinData;

private:
    void EquipSkinAsset(engine::AssetRef<ItemData_Skin> skin) { EquipSkin(skin.Get()); }
    engine::Routine RebindAtEndOfFrame();

    engine::Task rebinding_;
    /// Upper and lower, once set.
    std::optional<engine::Vec2> chosenLids_;
};

}  // namespace TamrokCode::Player
