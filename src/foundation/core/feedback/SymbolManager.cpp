/*
 * Turns a rarity or a currency type into display text, using the fields that the scene can set on
 * the manager. Rarity texts are resolved through LocalizedText at the moment of the call, while
 * currency prefixes are plain strings returned as stored. TRSymbol forwards to the shared
 * instance.
 */
#include "foundation/core/feedback/SymbolManager.h"

#include "foundation/core/LocalizedText.h"

namespace TamrokCode {

void SymbolManager::Describe(engine::Schema<SymbolManager>& schema) {
    using Self = SymbolManager;
    schema.Field("rarity0Text", &Self::rarity0Text)
        .Field("rarity1Text", &Self::rarity1Text)
        .Field("rarity2Text", &Self::rarity2Text)
        .Field("rarity3Text", &Self::rarity3Text)
        .Field("rarity4Text", &Self::rarity4Text)
        .Field("rarity5Text", &Self::rarity5Text)
        .Field("preStringCurrencyTR", &Self::preStringCurrencyTR)
        .Field("preStringCurrencyDiamond", &Self::preStringCurrencyDiamond)
        .Field("currencyTRIcon", &Self::currencyTRIcon)
        .Field("currencyDiamondIcon", &Self::currencyDiamondIcon)
        .Field("lockedSpriteColorTint", &Self::lockedSpriteColorTint)
        .Field("lockedTextName", &Self::lockedTextName)
        .Field("lockedTextDesc", &Self::lockedTextDesc);
}

std::string SymbolManager::GetRarirtText(ITEM_RARITY rarity) const {
    const engine::text::LocalizedString* texts[] = {&rarity0Text, &rarity1Text, &rarity2Text,
                                                    &rarity3Text, &rarity4Text, &rarity5Text};
    int grade = static_cast<int>(rarity);
    // Must come before the table is indexed, since a value cast from outside the enum could be
    // negative or too large.
    if (grade < 0 || grade > static_cast<int>(ITEM_RARITY::RARE_6)) return "N/A";
    // The table has indexes 0 to 5, so a higher grade that passed the range check is lowered to 5:
    // grade 6 reads rarity5Text.
    return LocalizedText(*texts[grade > 5 ? 5 : grade], "");
}

std::string TRSymbol::GetRarityText(ITEM_RARITY rarity) {
    return SymbolManager::Instance().GetRarirtText(rarity);
}

std::string TRSymbol::GetPreStringCurrency(Currency currency) {
    const SymbolManager& symbols = SymbolManager::Instance();
    switch (currency.currencyType) {
        case CURRENCY_TYPE::DIAMOND:
            return symbols.preStringCurrencyDiamond;
        case CURRENCY_TYPE::TR:
            return symbols.preStringCurrencyTR;
    }
    // Placed after the switch and not in a default label, so compilers can still warn when a new
    // currency type has no case.
    return "GA ADA";
}

}  // namespace TamrokCode
