/*
 * Draws the currency part of a reward on a button and hands the whole reward to AdsClass on a
 * click. SetReward stores and draws it, and from then on a change of language draws it again.
 */
#include "services/ads/UIButtonRewardAd.h"

#include "engine/text/Localization.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/NumberFormatter.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/core/feedback/TRIcon.h"
#include "foundation/data/RewardedAd_RewardSO.h"
#include "services/ads/AdsClass.h"

namespace TamrokCode {

void UIButtonRewardAd::Describe(engine::Schema<UIButtonRewardAd>& schema) {
    using Self = UIButtonRewardAd;
    schema.Base<Btn_Base>()
        .Field("imgReward", &Self::imgReward)
        .Field("textAmount", &Self::textAmount)
        .Field("rewardData", &Self::rewardData)
        .Operation("SetReward", &Self::SetReward)
        .Operation("SetRewardUI", &Self::SetRewardUI)
        .Operation("CloseItem", &Self::CloseItem);
}

void UIButtonRewardAd::SetReward(engine::AssetRef<RewardedAd_RewardSO> data) {
    rewardData = data;
    SetRewardUI();
    // Subscribed once. A second SetReward keeps the first subscription, which still draws the
    // right reward because the callback reads `rewardData` at the time it runs.
    if (!localeChanged_.Active())
        localeChanged_ = engine::text::Localization::Get().LocaleChanged.Subscribe(
            [this](const std::string&) { SetRewardUI(); });
}

void UIButtonRewardAd::SetRewardUI() {
    const RewardedAd_RewardSO* data = rewardData.Get();
    // Without data the icon and the amount stay as they were.
    if (!data) return;
    const Currency& money = data->reward.currencyReward;
    if (engine::ui::UiIcon* icon = imgReward.Get()) {
        icon->SetIcon(TRIcon::GetCurrencyIcon(money));
        icon->style = TRIcon::GetCurrencyIconStyle(money);
    }
    if (engine::ui::UiLabel* label = textAmount.Get())
        label->SetText(NumberFormatter::FormatNumber(money.amount));
}

void UIButtonRewardAd::OnClicked() {
    Btn_Base::OnClicked();
    // No advertisement over a dialogue or the minigame: the offer waits for a better moment.
    if (!AdsClass::IsAdMoment()) return;
    if (AdsClass::CheckIfRewardedAdReady()) {
        AdsClass::ShowRewardedAd(rewardData.Get());
        // The button can go at once: the rewarded controller keeps its own reference to the reward
        // and grants it without the button.
        Object().Destroy();
    } else {
        // The button is not destroyed here, so the same offer can be clicked again later.
        TRNotification::ShowNotification(UIText("Ads Not Ready Yet"), NOTIF_TYPE::ERROR);
    }
}

void UIButtonRewardAd::CloseItem() {
    Object().Destroy();
}

}  // namespace TamrokCode
