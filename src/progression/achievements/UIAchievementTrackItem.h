#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"

namespace TamrokCode {

class AchievementStatus;
class UIProgressBar;

/// One row of the achievement list: name, progress bar and reward.
class UIAchievementTrackItem : public engine::Component {
public:
    static void Describe(engine::Schema<UIAchievementTrackItem>& schema);

    /// Shows `status`, following its changes when `isNeedToUpdated`.
    void SetInitial(std::shared_ptr<AchievementStatus> status, bool isNeedToUpdated);
    /// Name, reward icon and amount, and the bar when the target is above 0.
    void TrackData();

    engine::Ref<engine::ui::UiLabel> textAchievementName;
    engine::Ref<UIProgressBar> progressBar;
    engine::Ref<engine::ui::UiIcon> imgRewardIcon;
    engine::Ref<engine::ui::UiLabel> textRewardAmount;
    std::shared_ptr<AchievementStatus> achievementStatus;
    bool isNeedToUpdated = false;

private:
    engine::Subscription changes_;
};

}  // namespace TamrokCode
