#pragma once
// Icons are glyphs of the interface's icon font, named ("coin", "flower"); an empty name is no icon.

#include <string>

#include "foundation/core/economy/Currency.h"

namespace TamrokCode {

class ItemData;

/// The icon glyph of a currency or an item, with the icon style that colours it.
class TRIcon {
public:
    /// "coin" for TR, "diamond" for DIAMOND, "" for a type that is no currency.
    static std::string GetCurrencyIcon(Currency currency);
    static std::string GetTRIcon() { return "coin"; }
    static std::string GetDiamondIcon() { return "diamond"; }
    /// The theme style that colours the currency's glyph.
    static std::string GetCurrencyIconStyle(Currency currency);
    /// The item's own glyph, else one by its kind: flowers, purses, skins, vehicles, workers; "package"
    /// otherwise.
    static std::string GetItemIcon(const ItemData& item);
};

}  // namespace TamrokCode
