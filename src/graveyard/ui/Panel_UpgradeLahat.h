#pragma once

#include <functional>

#include "engine/text/LocalizedString.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "foundation/ui/Panel_BuyDirectSingleItem.h"

namespace TamrokCode {

class Interactable_Lahat;

/// Pays for one grave upgrade: the price between two texts, the level now and the one it buys.
class Panel_UpgradeLahat : public Panel_BuyDirectSingleItem {
public:
    static void Describe(engine::Schema<Panel_UpgradeLahat>& schema);
    /// Forgets OnUpgraded as well.
    void OnDisable() override;

    /// `onUpgraded` runs once, after the payment succeeded.
    void Set(Interactable_Lahat* lahat, Currency costOverride, std::function<void()> onUpgraded);
    /// Pays `cost`; on success runs OnUpgraded once and closes, else stays open. A grave that is gone or
    /// no longer at the level this price was for is not paid for: the panel closes.
    void BtnCost_OnButtonBuyClicked(Currency cost) override;

    engine::text::LocalizedString preTextPrice{"UI", "upgrade.prePrice", "Upgrade for"};
    /// Nothing after the price unless content names a text.
    engine::text::LocalizedString pascaTextPrice;
    engine::Ref<engine::ui::UiLabel> textPrice;
    engine::Ref<engine::ui::UiIcon> currentImgLahatLevel;
    engine::Ref<engine::ui::UiIcon> imgLahatNextLevel;
    /// "Level 1" under each icon.
    engine::Ref<engine::ui::UiLabel> textCurrentLevel;
    engine::Ref<engine::ui::UiLabel> textNextLevel;

private:
    static void ShowLevelIcon(const engine::Ref<engine::ui::UiIcon>& icon, int level);

    std::function<void()> OnUpgraded;
    engine::Ref<Interactable_Lahat> lahat_;
    int pricedLevel_ = 0;
};

}  // namespace TamrokCode
