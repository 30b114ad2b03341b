#pragma once
// The rarity texts, currency prefixes and currency icons that cards and money texts show.

#include <string>

#include "engine/text/LocalizedString.h"
#include "foundation/core/TRSingleton.h"
#include "foundation/core/economy/Currency.h"
#include "foundation/data/ItemData.h"

namespace TamrokCode {

/// Holds the rarity texts, the currency prefixes and the currency icons.
class SymbolManager : public TRSingleton<SymbolManager> {
public:
    static void Describe(engine::Schema<SymbolManager>& schema);

    /// RARE_0 to RARE_4 give their own texts, RARE_5 and RARE_6 share the fifth; other values "N/A".
    std::string GetRarirtText(ITEM_RARITY rarity) const;

    engine::text::LocalizedString rarity0Text{"UI", "Rarity Common"};
    engine::text::LocalizedString rarity1Text{"UI", "Rarity Uncommon"};
    engine::text::LocalizedString rarity2Text{"UI", "Rarity Rare"};
    engine::text::LocalizedString rarity3Text{"UI", "Rarity Epic"};
    engine::text::LocalizedString rarity4Text{"UI", "Rarity Legendary"};
    engine::text::LocalizedString rarity5Text{"UI", "Rarity Mythic"};
    std::string preStringCurrencyTR = "TR";
    std::string preStringCurrencyDiamond = "D";
    /// Icon glyph names.
    std::string currencyTRIcon = "coin";
    std::string currencyDiamondIcon = "diamond";
    engine::Color lockedSpriteColorTint{0.5f, 0.5f, 0.5f, 1};
    std::string lockedTextName;
    std::string lockedTextDesc;
};

/// The static door to the symbols.
class TRSymbol {
public:
    static std::string GetRarityText(ITEM_RARITY rarity);
    /// The prefix of the currency's type; "GA ADA" for a type that is no currency.
    static std::string GetPreStringCurrency(Currency currency);
};

}  // namespace TamrokCode
