/*
 * Draws one achievement as a row, taking name and reward from the asset and progress from the
 * status. SetInitial binds the row to a status and draws it at once; a following row then redraws
 * itself through TrackData on every OnAnyChanged. The completion pop-up uses the same row without
 * following.
 */
#include "progression/achievements/UIAchievementTrackItem.h"

#include "engine/scene/SceneObject.h"
#include "foundation/core/economy/RewardClass.h"
#include "foundation/core/economy/StringFormatClass.h"
#include "foundation/core/feedback/TRIcon.h"
#include "foundation/data/AchievementDataSO.h"
#include "foundation/ui/UIProgressBar.h"
#include "progression/achievements/AchievementStatus.h"

namespace TamrokCode {

void UIAchievementTrackItem::Describe(engine::Schema<UIAchievementTrackItem>& schema) {
    using Self = UIAchievementTrackItem;
    schema.Field("textAchievementName", &Self::textAchievementName)
        .Field("progressBar", &Self::progressBar)
        .Field("imgRewardIcon", &Self::imgRewardIcon)
        .Field("textRewardAmount", &Self::textRewardAmount)
        .Field("isNeedToUpdated", &Self::isNeedToUpdated)
        .Operation("TrackData", &Self::TrackData);
}

void UIAchievementTrackItem::SetInitial(std::shared_ptr<AchievementStatus> status, bool follow) {
    achievementStatus = std::move(status);
    isNeedToUpdated = follow;
    // Drops the link to the previous status, so a reused row is no longer redrawn by it, even when
    // the new status is not followed.
    changes_.Reset();
    TrackData();
    // Tests the member because the parameter has been moved from and is empty by now.
    if (follow && achievementStatus)
        changes_ = achievementStatus->OnAnyChanged.Subscribe([this] { TrackData(); });
}

void UIAchievementTrackItem::TrackData() {
    const AchievementStatus* status = achievementStatus.get();
    const AchievementDataSO* asset = status ? status->achievementData : nullptr;
    // Without a status or asset the row keeps whatever it showed before. Past this point status is
    // not null, since the asset came from it.
    if (!asset) return;
    if (engine::ui::UiIcon* icon = imgRewardIcon.Get()) {
        icon->SetIcon(TRIcon::GetAchievementRewardIcon(*asset));
        icon->style = RewardClass::GetRewardIconStyle(asset->reward);
    }
    if (engine::ui::UiLabel* amount = textRewardAmount.Get())
        amount->SetText(StringFormatClass::GetRewardAmountString(asset->reward));
    if (engine::ui::UiLabel* name = textAchievementName.Get()) name->SetText(asset->achievementName());
    if (UIProgressBar* bar = progressBar.Get()) {
        // A target of 0 gives no fraction to draw, so the bar is hidden; 3 of 10 shows it and
        // passes both numbers on. SetActive runs on each call, so a hidden bar returns once the
        // target is above 0.
        const bool shown = status->targetProgress > 0;
        bar->Object().SetActive(shown);
        if (shown) bar->Set(status->currentProgress, status->targetProgress);
    }
}

}  // namespace TamrokCode
