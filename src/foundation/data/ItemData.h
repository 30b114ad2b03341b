#pragma once
// Item definitions: everything the player can own is an item, defined by one data asset in the item
// catalogue (content/data/items/) and keyed everywhere by its `itemID`.

#include <string>

#include "engine/scene/Asset.h"
#include "engine/text/LocalizedString.h"
#include "foundation/core/economy/Currency.h"

namespace TamrokCode {

/// Seven grades, shown as one to five stars and, for the two highest, as a text.
enum class ITEM_RARITY { RARE_0 = 0, RARE_1, RARE_2, RARE_3, RARE_4, RARE_5, RARE_6 };

inline engine::EnumInfo DescribeEnum(ITEM_RARITY*) {
    return {"ITEM_RARITY",
            {{"RARE_0", 0},
             {"RARE_1", 1},
             {"RARE_2", 2},
             {"RARE_3", 3},
             {"RARE_4", 4},
             {"RARE_5", 5},
             {"RARE_6", 6}}};
}

/// How an item is held in the hand.
enum class ITEM_PLACEMENT { SIDE_ONE_HAND = 0, ABOVE_TWO_HAND = 1 };

inline engine::EnumInfo DescribeEnum(ITEM_PLACEMENT*) {
    return {"ITEM_PLACEMENT", {{"SIDE_ONE_HAND", 0}, {"ABOVE_TWO_HAND", 1}}};
}

/// Which of a skin's two numbers its card describes.
enum class DescriptionVariable { VARIABLE_1 = 0, VARIABLE_2 = 1 };

inline engine::EnumInfo DescribeEnum(DescriptionVariable*) {
    return {"DescriptionVariable", {{"VARIABLE_1", 0}, {"VARIABLE_2", 1}}};
}

/// What a skin dresses.
enum class SKIN_TYPE {
    PLAYER_CHARACTER = 0,
    LAHAT_BASE = 1,
    LAHAT_NISAN = 2,
    LAHAT_ACC_STATUE = 3,
    LAHAT_ACC_BUSH = 4,
    LAHAT_GATE = 5,
    PALL_BASE = 6,
    PALL_PERSON = 7,
    TOKO_BUNGA = 8,
    GERBANG_KUBURAN = 9,
    LOKET = 10,
};

inline engine::EnumInfo DescribeEnum(SKIN_TYPE*) {
    return {"SKIN_TYPE",
            {{"PLAYER_CHARACTER", 0},
             {"LAHAT_BASE", 1},
             {"LAHAT_NISAN", 2},
             {"LAHAT_ACC_STATUE", 3},
             {"LAHAT_ACC_BUSH", 4},
             {"LAHAT_GATE", 5},
             {"PALL_BASE", 6},
             {"PALL_PERSON", 7},
             {"TOKO_BUNGA", 8},
             {"GERBANG_KUBURAN", 9},
             {"LOKET", 10}}};
}

/// The definition of an item: its key, texts, rarity, how it is held and what selling one pays.
class ItemData : public engine::DataAsset {
public:
    static void Describe(engine::Schema<ItemData>& schema);
    /// An item without an id cannot be owned, saved or found: a content error.
    void OnLoaded() override;

    /// The localised name with `useLocalization`, else `itemName`.
    std::string GetName() const;
    /// The localised description with `useDescLocalization`, else `itemDesc`.
    std::string GetDesc() const;
    /// `icon` when `useIcon`, else empty (no icon).
    std::string GetIcon() const { return useIcon ? icon : std::string(); }
    ITEM_RARITY GetRarity() const { return rarity; }

    std::string itemID;
    bool useLocalization = false;
    engine::text::LocalizedString itemNameLocalize{"Item Description"};
    std::string itemName;
    bool useDescLocalization = false;
    engine::text::LocalizedString itemDescLocalize{"Item Description"};
    DescriptionVariable descVar = DescriptionVariable::VARIABLE_1;
    std::string itemDesc;
    bool useIcon = true;
    /// The name of the item's icon glyph.
    std::string icon;
    ITEM_RARITY rarity = ITEM_RARITY::RARE_0;
    /// The player holds a model of it while it is selected.
    bool isShowModelInHand = false;
    /// The content template of the model in the hand.
    std::string modelInHandObject;
    ITEM_PLACEMENT inHandModelType = ITEM_PLACEMENT::SIDE_ONE_HAND;
    /// What selling one unit pays.
    Currency sellingPrice;
};

/// The tag that names a kind of flower; kinds are compared by identity.
class TypeBungaSo : public engine::DataAsset {
public:
    static void Describe(engine::Schema<TypeBungaSo>&) {}
};

/// A flower: sold at the stall, strewn or laid on graves, picked from bushes.
class ItemData_Bunga : public ItemData {
public:
    static void Describe(engine::Schema<ItemData_Bunga>& schema);

    /// How many of this flower the stall's shelf holds.
    int maxJumlahBunga = 0;
    /// Strewn on a grave.
    bool isTaburBunga = false;
    /// Laid on a grave.
    bool isNaruhBunga = false;
    /// Content templates: the strewing effect, the laid flower and the picked flower's model.
    std::string templateVfxTaburBunga;
    std::string templateBunga;
    std::string templateModelPetikBunga;
    engine::AssetRef<TypeBungaSo> typeBungaSo;
};

/// A money bundle: each unit received pays `currencyToGet` at once.
class ItemData_Currency : public ItemData {
public:
    static void Describe(engine::Schema<ItemData_Currency>& schema);
    void OnLoaded() override;
    Currency currencyToGet;
};

/// A skin: a different look for a grave slot, a building, a pallbearer crew or the player.
class ItemData_Skin : public ItemData {
public:
    static void Describe(engine::Schema<ItemData_Skin>& schema);

    /// The skin dresses one of the five grave slots.
    bool CheckIfLahatSkin() const;
    bool CheckIfPallbearerSkin() const;
    /// `variable1` or `variable2`, as `descVar` says.
    float GetVariableTypeAmount() const;

    SKIN_TYPE skinType = SKIN_TYPE::LAHAT_BASE;
    /// The content template of the skin's model.
    std::string skinModel;
    /// Money value of grave and building skins, walking speed of a crew, the player's coffin-carrying
    /// speed factor.
    float variable1 = 0;
    /// The player's digging strength per tap.
    float variable2 = 0;
};

/// A pallbearer-crew skin, which also brings the coffin the crew carries.
class ItemData_Skin_PallPerson : public ItemData_Skin {
public:
    static void Describe(engine::Schema<ItemData_Skin_PallPerson>& schema);
    /// The content template of the coffin.
    std::string templateCoffin;
};

/// A vehicle the player can ride.
class ItemData_Vehicle : public ItemData {
public:
    static void Describe(engine::Schema<ItemData_Vehicle>& schema);
    /// The content template of the vehicle.
    std::string car;
};

/// A worker the player can hire.
class ItemData_Worker : public ItemData {
public:
    static void Describe(engine::Schema<ItemData_Worker>& schema);
    /// The content template of the worker.
    std::string templateWorker;
    /// The plot a newly hired worker is sent to.
    int lahanIndexPriority = 0;
};

}  // namespace TamrokCode
