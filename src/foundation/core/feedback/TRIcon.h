#pragma once
// Icons are glyphs of the interface's icon font, named ("coin", "flower"); an empty name is no icon.

#include <string>

#include "foundation/core/economy/Currency.h"

namespace TamrokCode {

class AchievementDataSO;
class ItemData;

/// The icon glyph of a currency or an item, with the icon style that colours it.
class TRIcon {
public:
    /// The symbol manager's TR or DIAMOND icon; "" for a type that is no currency.
    static std::string GetCurrencyIcon(Currency currency);
    static std::string GetTRIcon();
    static std::string GetDiamondIcon();
    /// The theme style that colours the currency's glyph.
    static std::string GetCurrencyIconStyle(Currency currency);
    /// The item's own glyph, else one by its kind: flowers, purses, skins, vehicles, workers; "package"
    /// otherwise.
    static std::string GetItemIcon(const ItemData& item);
    /// The achievement's own icon (none) and its reward's.
    static std::string GetAchievementIcon(const AchievementDataSO& achievement);
    static std::string GetAchievementRewardIcon(const AchievementDataSO& achievement);
};

}  // namespace TamrokCode
