#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Asset.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "foundation/ui/Btn_Base.h"

namespace TamrokCode {

class RewardedAd_RewardSO;

/// A floating button that offers a rewarded advertisement for the reward it shows. Clicked with an
/// advertisement ready it shows it and goes; otherwise it says so and stays. Clicked when no
/// advertisement may appear (AdsClass::IsAdMoment) it does nothing.
class UIButtonRewardAd : public Btn_Base {
public:
    static void Describe(engine::Schema<UIButtonRewardAd>& schema);

    /// Stores the reward and shows it, in the separators of the language selected then and after.
    void SetReward(engine::AssetRef<RewardedAd_RewardSO> data);
    /// The reward's currency icon and its amount.
    void SetRewardUI();
    void OnClicked() override;
    /// The button's close control: the button goes, offering nothing.
    void CloseItem();

    engine::Ref<engine::ui::UiIcon> imgReward;
    engine::Ref<engine::ui::UiLabel> textAmount;
    engine::AssetRef<RewardedAd_RewardSO> rewardData;

private:
    engine::Subscription localeChanged_;
};

}  // namespace TamrokCode
