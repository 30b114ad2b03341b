#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Schema.h"

namespace TamrokCode {

class ItemData_Skin;
enum class SKIN_TYPE;

/// The state of a grave, written only by Interactable_Lahat::ChangeState.
enum class LAHAT_STATE : int32_t {
    /// Not bought.
    LOCKED = 0,
    /// Bought, soil flat, can be dug.
    FLAT = 1,
    /// Dug, waiting for a coffin; bookable while not booked.
    DIGGED_EMPTY = 2,
    /// A coffin lies in it, waiting to be covered.
    DIGGED_FILLED = 3,
    /// Covered and paid; counts down until it flattens again.
    ACTIVE_FILLED = 4,
};

inline engine::EnumInfo DescribeEnum(LAHAT_STATE*) {
    return {"LAHAT_STATE",
            {{"LOCKED", 0}, {"FLAT", 1}, {"DIGGED_EMPTY", 2}, {"DIGGED_FILLED", 3}, {"ACTIVE_FILLED", 4}}};
}

/// The highest upgrade level of a grave; a new grave is at 0.
inline constexpr int32_t kLahatMaxLevel = 4;

/// The seven skin slots of a grave, in the order its value adds them up.
enum class LahatSkinSlot { Base = 0, Nisan, Gate, Bush1, Bush2, Statue1, Statue2 };
/// The kind of skin that `slot` wears.
SKIN_TYPE SkinTypeOf(LahatSkinSlot slot);
inline constexpr int kLahatSkinSlotCount = 7;

/// One grave as the saved game keeps it.
struct Lahat_Status {
    static void Describe(engine::Schema<Lahat_Status>& schema);

    int32_t index = 0;
    bool isUnlocked = false;
    /// Upgrade level 0..4.
    int32_t level = 0;
    LAHAT_STATE currState = LAHAT_STATE::LOCKED;
    /// Seconds left of the grave's countdown at save time; read back only for ACTIVE_FILLED.
    float currActiveDuration = 0;
    /// Item ids of the equipped skins, empty for an empty slot.
    std::string skinLahatBaseID;
    std::string skinNisanID;
    std::string skinGateID;
    std::string skinAccBush_1ID;
    std::string skinAccBush_2ID;
    std::string skinAccStatue_1ID;
    std::string skinAccStatue_2ID;

    /// The skin saved for `slot`, looked up in the item catalogue once and cached; nullptr when the id
    /// names no skin of the slot's kind.
    const ItemData_Skin* Skin(LahatSkinSlot slot) const;
    /// Stores `skin` (or none) for `slot`: its id and the cache.
    void SetSkin(LahatSkinSlot slot, const ItemData_Skin* skin);
    const std::string& SkinId(LahatSkinSlot slot) const;

    const ItemData_Skin* SkinLahatBase() const { return Skin(LahatSkinSlot::Base); }
    const ItemData_Skin* SkinNisan() const { return Skin(LahatSkinSlot::Nisan); }
    const ItemData_Skin* SkinGate() const { return Skin(LahatSkinSlot::Gate); }
    const ItemData_Skin* SkinAccBush_1() const { return Skin(LahatSkinSlot::Bush1); }
    const ItemData_Skin* SkinAccBush_2() const { return Skin(LahatSkinSlot::Bush2); }
    const ItemData_Skin* SkinAccStatue_1() const { return Skin(LahatSkinSlot::Statue1); }
    const ItemData_Skin* SkinAccStatue_2() const { return Skin(LahatSkinSlot::Statue2); }

private:
    std::string& IdField(LahatSkinSlot slot);
    struct Cache {
        std::string id;
        const ItemData_Skin* skin = nullptr;
    };
    mutable Cache cache_[kLahatSkinSlotCount];
};

}  // namespace TamrokCode
