#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace TamrokCode {

class ItemData_Skin;

/// Marks the model of a skin.
class SkinModel : public engine::Component {
public:
    static void Describe(engine::Schema<SkinModel>&) {}
};

/// Marks the model of a pallbearer-base skin and says where its crew waits.
class SkinModel_PallbearerBase : public SkinModel {
public:
    static void Describe(engine::Schema<SkinModel_PallbearerBase>& schema);
    engine::Ref<engine::SceneObject> pallbearPersonStandbyPoint;
};

/// One skin slot of a skinnable object (a grave's base, headstone, fence or accessory, a building, a
/// pallbearer crew): equips an owned skin item and shows its model under `parentModel`. While a skin
/// is equipped it counts as spent from the inventory; replaced, it goes back.
class SkinDataEquipped : public engine::Component {
public:
    static void Describe(engine::Schema<SkinDataEquipped>& schema);

    /// Equips `skinData`, taking it from the inventory when `takeOutFromInventory`; the skin it
    /// replaces goes back into the inventory either way. Returns false, changing nothing, for no
    /// skin, a skin without a model, one the inventory does not hold, or when the replaced skin would
    /// find no room in the inventory ("Inventory Full!").
    bool Set(const ItemData_Skin* skinData, bool takeOutFromInventory);
    /// Equips a saved or default skin without touching the inventory at all: nothing is taken and
    /// the replaced skin is not returned (the inventory restores its own saved state).
    bool SetWithoutInventory(const ItemData_Skin* skinData);
    /// Empties the slot, model and all, without touching the inventory (a slot as a new scene has it).
    void Clear();
    /// Set(skinData, false) after the same checks.
    bool DebugSetSkin(const ItemData_Skin* skinData);
    /// Puts one of `skin` into the inventory; the slot is not changed.
    void ReleaseSkin(const ItemData_Skin* skin);

    const ItemData_Skin* CurrentSkin() const { return currentSkinData; }
    /// The equipped skin's money value (its rounded `variable1`), 0 when empty.
    int32_t SkinValue() const;

    engine::Ref<engine::SceneObject> parentModel;
    const ItemData_Skin* currentSkinData = nullptr;
    engine::Ref<engine::SceneObject> currentSkinModel;

private:
    bool Usable(const ItemData_Skin* skinData) const;
    /// The equipped skin can go back into the inventory once `skinData` has been equipped.
    bool HasRoomToReturn(const ItemData_Skin* skinData, bool takeOutFromInventory) const;
    void ShowModel(const ItemData_Skin* skinData);
    engine::SceneObject& ModelParent() const;
    /// By item id, for content and the pilot.
    void SetById(const std::string& itemID, bool takeOutFromInventory);
    std::string CurrentSkinId() const;
};

}  // namespace TamrokCode
