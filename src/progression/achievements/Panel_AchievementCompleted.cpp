/*
 * Shows a completed achievement and claims it in the same call, with no click from the player in
 * between. The row is filled and the reward effect requested before the claim is passed to
 * AchievementClass.
 */
#include "progression/achievements/Panel_AchievementCompleted.h"

#include "foundation/core/feedback/VFXManager.h"
#include "foundation/data/AchievementDataSO.h"
#include "progression/achievements/AchievementClass.h"
#include "progression/achievements/AchievementStatus.h"
#include "progression/achievements/UIAchievementTrackItem.h"

namespace TamrokCode {

void Panel_AchievementCompleted::Describe(engine::Schema<Panel_AchievementCompleted>& schema) {
    using Self = Panel_AchievementCompleted;
    schema.Base<PanelBase>()
        .Field("uIAchievementTrackItem", &Self::uIAchievementTrackItem)
        .Field("uiRewardSpawnVFXBurst", &Self::uiRewardSpawnVFXBurst)
        .Event("OnEnablePanel", &Self::OnEnablePanel);
}

void Panel_AchievementCompleted::Set(AchievementStatus& status) {
    OnEnablePanel.Raise();
    // Shares ownership with the status's other holders, so the status must already be owned by a
    // shared_ptr.
    achievementStatus = status.shared_from_this();
    // The false fills the row once without subscribing, so the claim below does not redraw it.
    if (UIAchievementTrackItem* row = uIAchievementTrackItem.Get()) row->SetInitial(achievementStatus, false);
    // Rewards that are not currency get no burst but are still claimed.
    if (const AchievementDataSO* asset = status.achievementData; asset && asset->reward.isCurrency())
        TRVFX::ShowVFXBurst(asset->reward.currencyReward, uiRewardSpawnVFXBurst.Get(), 0.5f);
    AchievementClass::Claimed(status);
}

}  // namespace TamrokCode
