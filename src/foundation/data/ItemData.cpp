/*
 * Maps the item types to their content fields, checks them at load and answers the questions that
 * depend on more than one field, such as which text or which number applies. Derived types
 * describe their base first and then add their own fields, so an item of any of these types also
 * carries an id, texts and a price. They share the load checks of ItemData, which only the money
 * bundle extends.
 */
#include "foundation/data/ItemData.h"

#include "engine/scene/Content.h"
#include "foundation/core/LocalizedText.h"

namespace TamrokCode {

void ItemData::Describe(engine::Schema<ItemData>& schema) {
    using Self = ItemData;
    schema.Field("itemID", &Self::itemID)
        .Field("useLocalization", &Self::useLocalization)
        .Field("itemNameLocalize", &Self::itemNameLocalize)
        .Field("itemName", &Self::itemName)
        .Field("useDescLocalization", &Self::useDescLocalization)
        .Field("itemDescLocalize", &Self::itemDescLocalize)
        .Field("descVar", &Self::descVar)
        .Field("itemDesc", &Self::itemDesc)
        .Field("useIcon", &Self::useIcon)
        .Field("icon", &Self::icon)
        .Field("rarity", &Self::rarity)
        .Field("isShowModelInHand", &Self::isShowModelInHand)
        .Field("modelInHandObject", &Self::modelInHandObject)
        .Field("inHandModelType", &Self::inHandModelType)
        .Field("sellingPrice", &Self::sellingPrice);
}

void ItemData::OnLoaded() {
    if (itemID.empty()) throw engine::ContentError({Path() + ": /itemID: missing: every item needs an id"});
    // Zero is accepted, so an item may sell for nothing. The id is tested first and throws at
    // once, so an item with both mistakes reports only the id.
    if (sellingPrice.amount < 0)
        throw engine::ContentError({Path() + ": /sellingPrice/amount: a selling price cannot be negative"});
}

std::string ItemData::GetName() const {
    // The plain name doubles as the fallback handed to the lookup, so it is worth filling in even
    // for localised items.
    return useLocalization ? LocalizedText(itemNameLocalize, itemName) : itemName;
}

std::string ItemData::GetDesc() const {
    return useDescLocalization ? LocalizedText(itemDescLocalize, itemDesc) : itemDesc;
}

void ItemData_Bunga::Describe(engine::Schema<ItemData_Bunga>& schema) {
    using Self = ItemData_Bunga;
    // Base brings in the fields of ItemData; without it the id would not be read and the load
    // check would reject the flower.
    schema.Base<ItemData>()
        .Field("maxJumlahBunga", &Self::maxJumlahBunga)
        .Field("isTaburBunga", &Self::isTaburBunga)
        .Field("isNaruhBunga", &Self::isNaruhBunga)
        .Field("templateVfxTaburBunga", &Self::templateVfxTaburBunga)
        .Field("templateBunga", &Self::templateBunga)
        .Field("templateModelPetikBunga", &Self::templateModelPetikBunga)
        .Field("typeBungaSo", &Self::typeBungaSo);
}

void ItemData_Currency::Describe(engine::Schema<ItemData_Currency>& schema) {
    schema.Base<ItemData>().Field("currencyToGet", &ItemData_Currency::currencyToGet);
}

void ItemData_Currency::OnLoaded() {
    // This override replaces the base check, so it must be called explicitly or bundles would load
    // without an id or with a negative price.
    ItemData::OnLoaded();
    if (currencyToGet.amount < 0)
        throw engine::ContentError(
            {Path() + ": /currencyToGet/amount: a money bundle cannot take money away"});
}

void ItemData_Skin::Describe(engine::Schema<ItemData_Skin>& schema) {
    using Self = ItemData_Skin;
    schema.Base<ItemData>()
        .Field("skinType", &Self::skinType)
        .Field("skinModel", &Self::skinModel)
        .Field("variable1", &Self::variable1)
        .Field("variable2", &Self::variable2);
}

bool ItemData_Skin::CheckIfLahatSkin() const {
    // Relies on the grave slots having consecutive values, 1 to 5: LAHAT_GATE (5) passes,
    // PALL_BASE (6) does not. A new slot numbered outside that range would not be recognised.
    return skinType >= SKIN_TYPE::LAHAT_BASE && skinType <= SKIN_TYPE::LAHAT_GATE;
}

bool ItemData_Skin::CheckIfPallbearerSkin() const {
    return skinType == SKIN_TYPE::PALL_BASE || skinType == SKIN_TYPE::PALL_PERSON;
}

float ItemData_Skin::GetVariableTypeAmount() const {
    switch (descVar) {
        case DescriptionVariable::VARIABLE_1:
            return variable1;
        case DescriptionVariable::VARIABLE_2:
            return variable2;
    }
    // Reached only if `descVar` holds a value outside its two enumerators.
    return 0;
}

void ItemData_Skin_PallPerson::Describe(engine::Schema<ItemData_Skin_PallPerson>& schema) {
    // The base is ItemData_Skin, which in turn describes ItemData, so all three levels of fields
    // are included.
    schema.Base<ItemData_Skin>().Field("templateCoffin", &ItemData_Skin_PallPerson::templateCoffin);
}

void ItemData_Vehicle::Describe(engine::Schema<ItemData_Vehicle>& schema) {
    schema.Base<ItemData>().Field("car", &ItemData_Vehicle::car);
}

void ItemData_Worker::Describe(engine::Schema<ItemData_Worker>& schema) {
    schema.Base<ItemData>()
        .Field("templateWorker", &ItemData_Worker::templateWorker)
        .Field("lahanIndexPriority", &ItemData_Worker::lahanIndexPriority);
}

}  // namespace TamrokCode
