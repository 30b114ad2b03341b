/*
 * Maps currencies, items and achievements to glyph names. Currency glyphs come from the shared
 * SymbolManager, while an item or achievement is asked for its own.
 */
#include "foundation/core/feedback/TRIcon.h"

#include "foundation/core/feedback/SymbolManager.h"
#include "foundation/data/AchievementDataSO.h"
#include "foundation/data/ItemData.h"

namespace TamrokCode {

std::string TRIcon::GetCurrencyIcon(Currency currency) {
    switch (currency.currencyType) {
        case CURRENCY_TYPE::TR:
            return GetTRIcon();
        case CURRENCY_TYPE::DIAMOND:
            return GetDiamondIcon();
    }
    return {};
}

std::string TRIcon::GetTRIcon() {
    return SymbolManager::Instance().currencyTRIcon;
}

std::string TRIcon::GetDiamondIcon() {
    return SymbolManager::Instance().currencyDiamondIcon;
}

// The style names are fixed here and do not follow the manager's icon fields. Any type other than
// DIAMOND gets "coin", even one for which GetCurrencyIcon returns an empty name.
std::string TRIcon::GetCurrencyIconStyle(Currency currency) {
    return currency.currencyType == CURRENCY_TYPE::DIAMOND ? "diamond" : "coin";
}

std::string TRIcon::GetItemIcon(const ItemData& item) {
    if (std::string own = item.GetIcon(); !own.empty()) return own;
    // dynamic_cast also matches derived classes, so a kind derived from one tested here needs its
    // own test placed earlier. The first match decides.
    if (dynamic_cast<const ItemData_Bunga*>(&item)) return "flower";
    if (dynamic_cast<const ItemData_Currency*>(&item)) return "cash";
    if (auto* skin = dynamic_cast<const ItemData_Skin*>(&item))
        return skin->skinType == SKIN_TYPE::PLAYER_CHARACTER ? "person" : "star";
    if (dynamic_cast<const ItemData_Vehicle*>(&item)) return "motorbike";
    if (dynamic_cast<const ItemData_Worker*>(&item)) return "account";
    return "package";
}

std::string TRIcon::GetAchievementIcon(const AchievementDataSO& achievement) {
    return achievement.GetAchievementIcon();
}

std::string TRIcon::GetAchievementRewardIcon(const AchievementDataSO& achievement) {
    return achievement.GetRewardIcon();
}

}  // namespace TamrokCode
