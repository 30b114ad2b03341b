/*
 * Ties each of a grave's skin slots to the kind of skin it wears and to the saved id string that
 * names it. The ids are the lasting record; the item pointers beside them are a cache that Skin
 * fills on demand and SetSkin fills directly. Reads and writes by slot both go through IdField, so
 * the slot-to-field mapping exists once.
 */
#include "graveyard/graves/Lahat_Status.h"

#include "foundation/core/economy/ItemClass.h"
#include "foundation/data/ItemData.h"

namespace TamrokCode {

SKIN_TYPE SkinTypeOf(LahatSkinSlot slot) {
    switch (slot) {
        case LahatSkinSlot::Base:
            return SKIN_TYPE::LAHAT_BASE;
        case LahatSkinSlot::Nisan:
            return SKIN_TYPE::LAHAT_NISAN;
        case LahatSkinSlot::Gate:
            return SKIN_TYPE::LAHAT_GATE;
        case LahatSkinSlot::Bush1:
        case LahatSkinSlot::Bush2:
            return SKIN_TYPE::LAHAT_ACC_BUSH;
        case LahatSkinSlot::Statue1:
        case LahatSkinSlot::Statue2:
            // Both statue slots leave the switch for the final return, which also gives any value
            // outside the enum a result.
            break;
    }
    return SKIN_TYPE::LAHAT_ACC_STATUE;
}

void Lahat_Status::Describe(engine::Schema<Lahat_Status>& schema) {
    // The skin cache is not registered here; Skin rebuilds it from the ids.
    schema.Field("index", &Lahat_Status::index)
        .Field("isUnlocked", &Lahat_Status::isUnlocked)
        .Field("level", &Lahat_Status::level)
        .Field("currState", &Lahat_Status::currState)
        .Field("currActiveDuration", &Lahat_Status::currActiveDuration)
        .Field("skinLahatBaseID", &Lahat_Status::skinLahatBaseID)
        .Field("skinNisanID", &Lahat_Status::skinNisanID)
        .Field("skinGateID", &Lahat_Status::skinGateID)
        .Field("skinAccBush_1ID", &Lahat_Status::skinAccBush_1ID)
        .Field("skinAccBush_2ID", &Lahat_Status::skinAccBush_2ID)
        .Field("skinAccStatue_1ID", &Lahat_Status::skinAccStatue_1ID)
        .Field("skinAccStatue_2ID", &Lahat_Status::skinAccStatue_2ID);
}

const std::string& Lahat_Status::SkinId(LahatSkinSlot slot) const {
    // Casting const away is harmless because IdField only picks a field and writes nothing.
    return const_cast<Lahat_Status*>(this)->IdField(slot);
}

std::string& Lahat_Status::IdField(LahatSkinSlot slot) {
    switch (slot) {
        case LahatSkinSlot::Base:
            return skinLahatBaseID;
        case LahatSkinSlot::Nisan:
            return skinNisanID;
        case LahatSkinSlot::Gate:
            return skinGateID;
        case LahatSkinSlot::Bush1:
            return skinAccBush_1ID;
        case LahatSkinSlot::Bush2:
            return skinAccBush_2ID;
        case LahatSkinSlot::Statue1:
            return skinAccStatue_1ID;
        case LahatSkinSlot::Statue2:
            break;
    }
    return skinAccStatue_2ID;
}

const ItemData_Skin* Lahat_Status::Skin(LahatSkinSlot slot) const {
    // The slot's number is the array index, so the enum must stay contiguous from 0 and match
    // kLahatSkinSlotCount.
    Cache& cache = cache_[static_cast<int>(slot)];
    const std::string& id = SkinId(slot);
    // Comparing ids catches a field written directly, without SetSkin. A non-empty id that gave no
    // skin is looked up again on every call, while an empty one costs no lookup.
    if (cache.id != id || (!cache.skin && !id.empty())) {
        cache.id = id;
        cache.skin = id.empty() ? nullptr : dynamic_cast<const ItemData_Skin*>(ItemClass::GetItemByID(id));
        // A skin of another kind would be worn where it does not belong and earn what it should not.
        if (cache.skin && cache.skin->skinType != SkinTypeOf(slot)) cache.skin = nullptr;
    }
    return cache.skin;
}

void Lahat_Status::SetSkin(LahatSkinSlot slot, const ItemData_Skin* skin) {
    IdField(slot) = skin ? skin->itemID : std::string();
    // The id is stored first because the cache entry copies it; with both equal, the next Skin
    // call returns this pointer without a catalogue lookup.
    cache_[static_cast<int>(slot)] = {IdField(slot), skin};
}

}  // namespace TamrokCode
