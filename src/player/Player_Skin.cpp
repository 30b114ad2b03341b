/*
 * Swaps the character's worn model and keeps his eyelid opening. EquipSkin builds the new model on
 * the shared armature, destroys the old one and then starts a routine that rebinds the body
 * animator at the end of the frame. SetEyelid remembers the chosen lids, passes them to the lid
 * controller and saves them; the getters prefer the remembered pair to the controller's values.
 */
#include "player/Player_Skin.h"

#include "engine/animation/Animator.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/character/CharacterSkinChanger.h"
#include "foundation/core/character/EyeLidSetter.h"
#include "foundation/core/player/PlayerManager.h"
#include "progression/PreferenceStore.h"

namespace TamrokCode::Player {

void Player_Skin::Describe(engine::Schema<Player_Skin>& schema) {
    using Self = Player_Skin;
    schema.Field("player", &Self::player)
        .Field("skinParent", &Self::skinParent)
        .Field("playerArmatureRoot", &Self::playerArmatureRoot)
        .Field("eyelid", &Self::eyelid)
        .Field("animator", &Self::animator)
        .Field("currentSkin", &Self::currentSkin)
        .Field("currentSkinData", &Self::currentSkinData)
        .Property("upperEyelid", &Self::GetCurrentUpperEyelid)
        .Property("lowerEyelid", &Self::GetCurrentLowerEyelid)
        .Operation("EquipSkin", &Self::EquipSkinAsset)
        .Operation("SetEyelid", &Self::SetEyelid);
}

void Player_Skin::OnCreate() {
    // References already set are kept; an empty one is looked up on this object and may stay
    // empty, so later uses of the lids and the animator check for null.
    if (!player) player = GetComponent<PlayerManager>();
    if (!eyelid) eyelid = GetComponent<EyeLidSetter>();
    if (!animator) animator = GetComponent<engine::animation::Animator>();
}

void Player_Skin::EquipSkin(const ItemData_Skin* skin) {
    if (!skin || !currentSkin) return;
    if (skin->skinType != SKIN_TYPE::PLAYER_CHARACTER) {
        engine::log::Warn("\"{}\" does not dress the keeper; he keeps \"{}\"", skin->itemID,
                          currentSkinData ? currentSkinData->itemID : std::string());
        return;
    }
    // Made first: a model that cannot be made leaves the keeper as he was, and his callers (the load,
    // the closing wardrobe) carry on.
    engine::SceneObject* model = nullptr;
    try {
        model = &CharacterSkinChanger::SpawnRebound(*skin, skinParent.Get(), playerArmatureRoot);
    } catch (const engine::EngineError& failure) {
        engine::log::Error("the outfit \"{}\" cannot be worn: {}", skin->itemID, failure.what());
        return;
    }
    // The old model has to go before currentSkin is reassigned, or this call would destroy the new
    // one.
    currentSkin->Destroy();
    currentSkin = model->Self();
    currentSkinData = engine::AssetRef<ItemData_Skin>(skin);
    rebinding_ = Start(RebindAtEndOfFrame());
}

engine::Routine Player_Skin::RebindAtEndOfFrame() {
    co_await engine::EndOfFrame();
    // The animator is fetched after the wait, since it may have gone by the end of the frame.
    if (engine::animation::Animator* body = animator.Get()) body->Rebind();
}

void Player_Skin::SetEyelid(float upper, float lower) {
    chosenLids_ = engine::Vec2(upper, lower);
    if (EyeLidSetter* lids = eyelid.Get()) lids->SetEyelidValue(upper, lower);
    // Without a store the lids still change for this session. With one, every call saves at once.
    if (engine::Preferences* store = PreferenceStore::Get()) {
        store->SetFloat("upper_eyelid", upper);
        store->SetFloat("lower_eyelid", lower);
        store->Save();
    }
}

float Player_Skin::GetCurrentUpperEyelid() const {
    // After SetEyelid(0.7, 0.9) this stays 0.7 even while a blink has the controller at 0.
    if (chosenLids_) return chosenLids_->x;
    const EyeLidSetter* lids = eyelid.Get();
    return lids ? lids->upperEyelid : 1.0f;
}

float Player_Skin::GetCurrentLowerEyelid() const {
    if (chosenLids_) return chosenLids_->y;
    const EyeLidSetter* lids = eyelid.Get();
    return lids ? lids->lowerEyelid : 1.0f;
}

}  // namespace TamrokCode::Player
