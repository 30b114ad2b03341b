/*
 * Shows what one grave upgrade costs and which level it leads to, then takes the payment. Set
 * fills the labels and icons and stores the grave, the level the price was made for and a
 * callback. The buy click compares that level with the grave's present one, pays, runs the
 * callback and closes. The callback is good for one run: a stale price, a successful payment or
 * disabling the panel clears it.
 */
#include "graveyard/ui/Panel_UpgradeLahat.h"

#include <string>
#include <utility>

#include "foundation/core/LocalizedText.h"
#include "foundation/core/economy/StringFormatClass.h"
#include "foundation/core/economy/TransactionClass.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/registry/KuburanClass.h"

namespace TamrokCode {

void Panel_UpgradeLahat::Describe(engine::Schema<Panel_UpgradeLahat>& schema) {
    using Self = Panel_UpgradeLahat;
    schema.Base<Panel_BuyDirectSingleItem>()
        .Field("preTextPrice", &Self::preTextPrice)
        .Field("pascaTextPrice", &Self::pascaTextPrice)
        .Field("textPrice", &Self::textPrice)
        .Field("currentImgLahatLevel", &Self::currentImgLahatLevel)
        .Field("imgLahatNextLevel", &Self::imgLahatNextLevel)
        .Field("textCurrentLevel", &Self::textCurrentLevel)
        .Field("textNextLevel", &Self::textNextLevel);
}

void Panel_UpgradeLahat::ShowLevelIcon(const engine::Ref<engine::ui::UiIcon>& icon, int level) {
    const std::string glyph = KuburanClass::GetIconLahatLevel(level);
    // A level without a glyph leaves the icon showing what it had before.
    if (engine::ui::UiIcon* shown = icon.Get(); shown && !glyph.empty()) shown->SetIcon(glyph);
}

void Panel_UpgradeLahat::Set(Interactable_Lahat* lahat, Currency costOverride,
                             std::function<void()> onUpgraded) {
    Panel_BuyDirectSingleItem::Set(nullptr, costOverride, nullptr);
    // Kept here instead of going to the base, which gets null for it, so the buy click decides
    // when it runs.
    OnUpgraded = std::move(onUpgraded);
    if (engine::ui::UiLabel* price = textPrice.Get()) {
        std::string text =
            LocalizedText(preTextPrice, "") + " " + StringFormatClass::GetCurrencyString(costOverride);
        if (const std::string after = LocalizedText(pascaTextPrice, ""); !after.empty()) text += " " + after;
        price->SetText(text);
    }
    const int level = lahat ? lahat->Level() : 0;
    lahat_ = engine::Ref<Interactable_Lahat>(lahat);
    // The buy click checks against this level. With no grave it is 0, and the click then closes
    // the panel without paying.
    pricedLevel_ = level;
    ShowLevelIcon(currentImgLahatLevel, level);
    ShowLevelIcon(imgLahatNextLevel, level + 1);
    if (engine::ui::UiLabel* label = textCurrentLevel.Get())
        label->SetText(UIText("upgrade.level") + " " + std::to_string(level));
    if (engine::ui::UiLabel* label = textNextLevel.Get())
        label->SetText(UIText("upgrade.level") + " " + std::to_string(level + 1));
}

void Panel_UpgradeLahat::BtnCost_OnButtonBuyClicked(Currency cost) {
    // Another panel upgraded the grave meanwhile: this price is stale, and at the top nothing is bought.
    if (const Interactable_Lahat* lahat = lahat_.Get(); !lahat || lahat->Level() != pricedLevel_) {
        OnUpgraded = nullptr;
        ClosePanel();
        return;
    }
    // A refused payment keeps the callback and the priced level, so the same offer can be clicked
    // again.
    if (!TransactionClass::BuyDirectConfirmation(cost)) return;
    // Moved out of the member before it runs: if the callback gets the panel disabled, OnDisable
    // clears an empty member and not the function being executed.
    if (auto upgraded = std::exchange(OnUpgraded, nullptr)) upgraded();
    ClosePanel();
}

void Panel_UpgradeLahat::OnDisable() {
    Panel_BuyDirectSingleItem::OnDisable();
    OnUpgraded = nullptr;
}

}  // namespace TamrokCode
